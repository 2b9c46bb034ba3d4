#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/FrameLoop.h"
#include "engine/navigation/NavGraph.h"
#include "engine/navigation/NavPath.h"
#include "engine/navigation/detail/PathSearch.h"
#include "engine/navigation/detail/VelocityObstacles.h"

namespace engine {

class AssetRegistry;
class AvoidanceAgent;
class AvoidanceSimulator;
class NavigationAgent;
class WorkerGroup;

// The navigation facility of the running scenes: the graphs in use (in the order they were added;
// the first is "the first graph"), path searches, and every fixed step (FrameStage::FixedUpdate,
// HookOrder::Navigation) the path requests served in the order they were made, within the step's
// path budget (see PathBudget), then the agents moved: each follower agent (NavigationAgent) steers along its
// path, the avoidance simulator (when the scenes have one) turns the steering of the avoidance agents into
// velocities that keep them apart, and the agents move, staying on walkable ground. Nothing moves while the
// time scale is 0. Deterministic: agents are handled in the order they were enabled, and a big crowd's
// avoiding velocities, worked out on worker threads, are the same as on one. An engine system,
// reachable through Current(). Main thread only.
class NavigationSystem {
public:
    // Graph documents are the content assets "Navigation/<name>".
    static constexpr std::string_view kGraphFolder = "Navigation/";

    explicit NavigationSystem(FrameLoop& loop, AssetRegistry* assets = nullptr);
    ~NavigationSystem();
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;

    // The system created last and still alive; asserts that one exists.
    static NavigationSystem& Current();
    static NavigationSystem* TryCurrent();

    // --- Graphs.
    // The graph document "Navigation/<name>" of the content, read once and kept. Throws
    // KeyNotFoundException naming the graph when there is no such document, FormatException (or
    // JsonException) naming the document when it is broken.
    std::shared_ptr<const NavGraph> LoadGraph(std::string_view name);
    // Puts `graph` in use after the graphs already in use; a graph added again is counted, and stays
    // until removed as many times.
    void AddGraph(std::shared_ptr<const NavGraph> graph);
    void RemoveGraph(const NavGraph& graph);
    // The graphs in use, the first first.
    std::vector<const NavGraph*> Graphs() const;
    const NavGraph* FirstGraph() const { return _graphs.empty() ? nullptr : _graphs.front().graph.get(); }

    // The node nearest to `position` over every graph in use (the earlier graph on a tie). With no
    // graph in use the answer is invalid and its positions are `position` itself.
    NearestNode GetNearest(const Vector3& position) const;
    // The same over the first graph only.
    NearestNode GetNearestInFirstGraph(const Vector3& position) const;

    // --- Paths.
    // A path from `from` to `to` now, on the graph nearest to `from`, kept `clearance` away from
    // blocked ground where the graph can tell. With no graph in use, the straight way [from, to].
    NavPath FindPath(const Vector3& from, const Vector3& to, float clearance = 0.0f);
    // The same, served from the path queue at a coming fixed step (the next one unless the queue is
    // longer than a step's budget). `token` ends the wait early with OperationCanceledException.
    Task<NavPath> RequestPath(const Vector3& from, const Vector3& to, CancellationToken token = {});

    // The path queue: the paths asked for by RequestPath and by agents (a new destination, a teleport,
    // SearchPath), one queue in the order asked, so that none waits behind later ones; agents join it
    // at the start of the step after they asked, in the order they were enabled. Each fixed step
    // serves it from the front until the step's search work reaches PathBudget; the search that
    // reaches it still ends, so a step serves at least one. A search's work is kSearchWork, plus one
    // per graph node it expanded, plus one per world unit of the straight walks tried to shorten its
    // path. Work, not time, so that a run is the same on every machine; the default is at most about
    // 1 ms of searches on a desktop core, less on open ground, whose straight walks answer at once. An agent
    // waiting its turn stands where it is (PathPending). Requests made while the queue is served wait for the
    // next step.
    static constexpr std::size_t kSearchWork = 64;
    static constexpr std::size_t kDefaultPathBudget = 40000;
    std::size_t PathBudget() const { return _pathBudget; }
    // 0 serves the whole queue every step.
    void SetPathBudget(std::size_t work) { _pathBudget = work; }
    // Paths asked for and not yet served.
    std::size_t QueuedPathCount() const { return _queue.size(); }

    // Helper threads that work out the avoiding velocities of a crowd of kParallelBodies or more beside
    // the stepping thread; 0 (the default) keeps all of it on the stepping thread. The agents move the
    // same either way. Whether it pays depends on the machine: each step hands every body's state to
    // the helpers and their velocities back, which costs more than it saves where moving data between
    // cores is dear.
    void SetAvoidanceHelpers(unsigned helpers);
    // Below this many bodies a wake-up of the helpers costs more than it saves.
    static constexpr std::size_t kParallelBodies = 192;
    unsigned AvoidanceHelpers() const { return _avoidanceHelpers; }

    // Follower and avoidance agents that take part now.
    std::size_t AgentCount() const { return _agents.size(); }
    std::size_t AvoidanceAgentCount() const { return _avoiders.size(); }
    // The enabled avoidance simulator of the running scenes (the first enabled), or nullptr.
    AvoidanceSimulator* Simulator() const { return _simulators.empty() ? nullptr : _simulators.front(); }

    // Runs one step of `seconds` now: path requests, then agents (the fixed step calls it).
    void Step(float seconds);

private:
    friend class NavigationAgent;
    friend class AvoidanceAgent;
    friend class AvoidanceSimulator;
    // Lets the tests run the neighbour search on bodies they place and read the sets a step leaves.
    friend struct NeighbourSearchAccess;

    struct GraphUse {
        std::shared_ptr<const NavGraph> graph;
        int count = 0;
    };
    struct PathRequest {
        Vector3 from;
        Vector3 to;
        TaskCompletionSource<NavPath> completion;
    };
    // An entry of the path queue: an agent's path (found from where it stands then) or a request.
    struct QueuedPath {
        NavigationAgent* agent = nullptr;
        PathRequest request;
    };
    // One avoidance agent's part in a step.
    struct Body {
        Vector2 position{0.0f};
        Vector2 velocity{0.0f};
        Vector2 preferred{0.0f};
        float radius = 0.0f;
        float maxSpeed = 0.0f;
        // The follower agent on its object, or nullptr.
        NavigationAgent* agent = nullptr;
        // Whether that agent steers it this step; a body that does not is only kept clear of.
        bool moves = false;
    };

    void Register(NavigationAgent& agent);
    void Unregister(NavigationAgent& agent);
    void Register(AvoidanceAgent& agent);
    void Unregister(AvoidanceAgent& agent);
    void Register(AvoidanceSimulator& simulator);
    void Unregister(AvoidanceSimulator& simulator);
    std::shared_ptr<const NavGraph> GraphNearest(const Vector3& position) const;

    void QueuePendingAgents();
    void ServeQueue();
    void StepAgents(float seconds);
    void LinkAgents();
    void CollectBodies(float seconds);
    // With `shared`, for helpers that read the grid and the bodies' records on other cores.
    void BuildBodyGrid(float cellSize, bool shared = false);
    // Whether this step's avoidance is shared with helpers.
    bool SharesAvoidance() const { return _avoidanceHelpers > 0 && _bodies.size() >= kParallelBodies; }
    // Calls visit(index, squared distance) for each body within `range` of body `self` (itself excluded)
    // until it returns true.
    template <class Visit>
    void ForEachBodyNear(std::size_t self, float range, Visit&& visit) const;
    // A body near another, by squared distance then index.
    struct Nearby {
        float distance2;
        int index;
        friend bool operator<(const Nearby& a, const Nearby& b) {
            return a.distance2 != b.distance2 ? a.distance2 < b.distance2 : a.index < b.index;
        }
    };
    static constexpr std::int32_t kMaxNeighbours = 32;
    static constexpr std::size_t kNeighbourRefresh = 4;
    // The `limit` nearest bodies within `range` of body `self` into `nearest`, nearest first (by
    // distance, then index); returns how many. `nearest` may hold `known` bodies (the last search's
    // set), which only makes the search cheaper: a set that names a body twice, `self` or one past the
    // bodies is not used. `marks` holds a zero per body and is left so (the search's own working space).
    std::size_t GatherNearest(std::size_t self, float range, std::size_t limit, std::size_t known,
                              Nearby* nearest, std::uint8_t* marks) const;
    void Avoid(const AvoidanceSimulator& simulator, float seconds);
    bool CrowdedAtEnd(const NavigationAgent& agent, std::size_t body) const;

    FrameLoop& _loop;
    AssetRegistry* _assets;
    FrameLoop::HookId _hook = 0;
    std::vector<GraphUse> _graphs;
    std::map<std::string, std::shared_ptr<const NavGraph>, std::less<>> _loaded;
    std::deque<QueuedPath> _queue;
    std::size_t _pathBudget = kDefaultPathBudget;
    // The work of the last FindPath, for the budget.
    std::size_t _lastSearchWork = 0;
    std::vector<NavigationAgent*> _agents;
    std::vector<AvoidanceAgent*> _avoiders;
    std::vector<AvoidanceSimulator*> _simulators;
    detail::PathSearch _search;
    std::vector<int> _pathNodes;

    // Step scratch: the bodies, bucketed in a grid over the ground plane.
    std::vector<Body> _bodies;
    std::vector<int> _bodyOfAgent;  // per entry of _agents: its body, or -1
    std::vector<int> _driverOf;     // per entry of _avoiders: the entry of _agents on its object, or -1
    // Link scratch, kept so that relinking after a spawn or a death allocates nothing once warm.
    std::vector<std::pair<const NavigationAgent*, int>> _agentIndex;  // sorted by agent
    std::vector<NavigationAgent*> _objectAgents;
    bool _linksDirty = true;
    std::vector<Vector3> _positions;
    std::vector<Vector3> _preferred;
    float _maxBodyRadius = 0.0f;
    // Whether a body stands (no agent, or one that has arrived): only such a body crowds a path's end.
    bool _anyStanding = false;
    std::vector<int> _cellStart;
    std::vector<int> _bodyCells;  // per body, its cell
    std::vector<int> _cellBodies;
    std::vector<Vector2> _cellPositions;  // the positions of _cellBodies, side by side for the searches
    // For helpers, the cell table worked out before it is streamed; then the next free place of each cell
    // while filling _cellBodies.
    std::vector<int> _cellFill;
    Vector2 _gridMin{0.0f};
    float _gridCell = 1.0f;
    int _gridWidth = 0;
    int _gridDepth = 0;
    // Per body, its neighbour set (_neighbourLimit entries each) and how many it holds.
    std::vector<Nearby> _neighbourSets;
    std::vector<std::uint8_t> _neighbourCounts;
    std::size_t _neighbourLimit = 0;
    std::size_t _avoidanceSteps = 0;
    // Per participant of the avoidance run (the stepping thread first).
    std::vector<detail::AvoidanceScratch> _avoidance;
    std::vector<std::vector<std::uint8_t>> _searchMarks;
    // Per body, what the neighbour search and the avoiding velocities read of it (written with the grid)
    // and what it steers toward: on lines of their own, apart from _bodies.
    std::vector<detail::AvoidanceNeighbour> _avoidanceBodies;
    struct Steering {
        Vector2 preferred{0.0f};
        float maxSpeed = 0.0f;
    };
    std::vector<Steering> _steering;
    // Where BuildBodyGrid works out what it streams to the shared arrays.
    struct SharedScratch {
        std::vector<int> bodies;
        std::vector<Vector2> positions;
        std::vector<detail::AvoidanceNeighbour> records;
    };
    SharedScratch _sharedScratch;
    // Started by the first crowd of kParallelBodies once there are helpers.
    std::unique_ptr<WorkerGroup> _workers;
    unsigned _avoidanceHelpers = 0;
    std::vector<Vector2> _velocities;
    NavigationSystem* _previous = nullptr;
};

}  // namespace engine
