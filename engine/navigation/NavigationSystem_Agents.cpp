#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "engine/async/WorkerGroup.h"
#include "engine/core/Exceptions.h"
#include "engine/math/Vectors.h"
#include "engine/navigation/AvoidanceAgent.h"
#include "engine/navigation/AvoidanceSimulator.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

Vector2 Flat(const Vector3& v) {
    return {v.x, v.z};
}

// An agent held below this share of its speed by the crowd at its path's end has arrived.
constexpr float kCrowdedSpeed = 0.3f;

// The passes over the agents read each agent's component and its transform, apart from each other in
// memory: the component a few entries ahead and the transform of a nearer one are fetched before they
// are read.
constexpr std::size_t kFetchAhead = 8;

template <class Item>
void FetchAhead(const std::vector<Item*>& items, std::size_t i) {
    if (i + kFetchAhead < items.size()) __builtin_prefetch(items[i + kFetchAhead]);
    if (i + kFetchAhead / 2 < items.size()) items[i + kFetchAhead / 2]->GetTransform().PrefetchWorld();
}

// Copies `count` values to `to` past this core's caches, where the processor can (x86-64): a line
// rewritten each step that other cores read since costs a store that waits until they drop their copies,
// one line after another; a streaming store hands the line on without that wait. The values are in place
// for this thread at once, and for others after the release that publishes them.
template <class T>
void CopyStreaming(T* to, const T* from, std::size_t count) {
    static_assert(std::is_trivially_copyable_v<T>);
    const std::size_t bytes = count * sizeof(T);
#if defined(__x86_64__)
    auto* target = reinterpret_cast<unsigned char*>(to);
    const auto* source = reinterpret_cast<const unsigned char*>(from);
    std::size_t at = 0;
    // Whole words where the target is word-aligned (the arrays here always are); the rest plainly.
    if (reinterpret_cast<std::uintptr_t>(target) % 8 == 0) {
        for (; at + 8 <= bytes; at += 8) {
            long long word;
            std::memcpy(&word, source + at, 8);
            _mm_stream_si64(reinterpret_cast<long long*>(target + at), word);
        }
        _mm_sfence();
        // The words were stored as another type than the values: nothing of them is reordered past here.
        asm volatile("" ::: "memory");
    }
    if (at < bytes) std::memcpy(target + at, source + at, bytes - at);
#else
    if (bytes > 0) std::memcpy(to, from, bytes);
#endif
}

}  // namespace

void NavigationSystem::StepAgents(float seconds) {
    if (!(seconds > 0.0f)) return;
    const std::size_t count = _agents.size();
    _positions.resize(count);
    _preferred.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        FetchAhead(_agents, i);
        NavigationAgent& agent = *_agents[i];
        const Vector3 position = agent.GetTransform().Position();
        _positions[i] = position;
        _preferred[i] = agent.Steer(position, seconds);
    }

    _bodyOfAgent.assign(count, -1);
    const AvoidanceSimulator* simulator = Simulator();
    if (simulator && !_avoiders.empty()) {
        LinkAgents();
        CollectBodies(seconds);
        // Cells of about a body's width: the nearest neighbours of a crowd lie in the first rings.
        BuildBodyGrid(std::max(simulator->_neighbourDistance * 0.25f, 2.0f * _maxBodyRadius + 0.1f),
                      SharesAvoidance());
        for (std::size_t i = 0; i < count; ++i) {
            const int body = _bodyOfAgent[i];
            NavigationAgent& agent = *_agents[i];
            // Only an agent on the last leg of its path that the crowd holds up ends its path early.
            if (!_anyStanding || body < 0 || agent._reachedEndOfPath || agent._path.empty() ||
                agent._corner + 1 != agent._path.size() ||
                SqrMagnitude(Flat(agent._velocity)) >
                    kCrowdedSpeed * kCrowdedSpeed * agent._maxSpeed * agent._maxSpeed) {
                continue;
            }
            if (CrowdedAtEnd(agent, std::size_t(body))) {
                agent.MarkArrived(agent.DistanceToEnd(_positions[i]));
                _anyStanding = true;
                _preferred[i] = Vector3(0.0f);
                _bodies[std::size_t(body)].preferred = Vector2(0.0f);
                _bodies[std::size_t(body)].moves = false;
                _avoidanceBodies[std::size_t(body)].avoids = false;
            }
        }
        Avoid(*simulator, seconds);
    }

    for (std::size_t i = 0; i < count; ++i) {
        FetchAhead(_agents, i);
        NavigationAgent& agent = *_agents[i];
        // The velocity is put together from its parts where it is handed over, not in a copy in
        // memory partly rewritten just before it is read whole.
        float x = _preferred[i].x, z = _preferred[i].z;
        const int body = _bodyOfAgent[i];
        if (body >= 0 && _bodies[std::size_t(body)].moves) {
            x = _velocities[std::size_t(body)].x;
            z = _velocities[std::size_t(body)].y;
        }
        agent.Move(_positions[i], Vector3(x, _preferred[i].y, z), seconds);
        agent.UpdateFlags(agent.GetTransform().Position());
    }
    for (AvoidanceAgent* avoider : _avoiders) {
        avoider->_lastPosition = avoider->GetTransform().Position();
        avoider->_hasLastPosition = true;
    }
}

void NavigationSystem::LinkAgents() {
    if (!_linksDirty) return;
    _linksDirty = false;
    // Bodies are numbered anew: every neighbour set is searched again.
    _neighbourSets.clear();
    _agentIndex.clear();
    for (std::size_t i = 0; i < _agents.size(); ++i) _agentIndex.emplace_back(_agents[i], int(i));
    std::sort(_agentIndex.begin(), _agentIndex.end(), [](const auto& a, const auto& b) {
        return std::less<const NavigationAgent*>()(a.first, b.first);
    });
    _driverOf.assign(_avoiders.size(), -1);
    for (std::size_t i = 0; i < _avoiders.size(); ++i) {
        _objectAgents.clear();
        _avoiders[i]->GetObject().GetComponents(_objectAgents);
        for (const NavigationAgent* agent : _objectAgents) {
            const auto it = std::lower_bound(_agentIndex.begin(), _agentIndex.end(), agent,
                                             [](const auto& entry, const NavigationAgent* key) {
                                                 return std::less<const NavigationAgent*>()(entry.first, key);
                                             });
            if (it != _agentIndex.end() && it->first == agent) {
                _driverOf[i] = it->second;
                break;
            }
        }
    }
}

void NavigationSystem::CollectBodies(float seconds) {
    // Each body is written field by field in its place: one put together aside and copied in is read
    // back whole while its parts are still being stored, which stalls the copy.
    _bodies.resize(_avoiders.size());
    float maxRadius = 0.0f;
    bool anyStanding = false;
    for (std::size_t i = 0; i < _avoiders.size(); ++i) {
        if (i + kFetchAhead < _avoiders.size()) __builtin_prefetch(_avoiders[i + kFetchAhead]);
        const AvoidanceAgent& avoider = *_avoiders[i];
        const int driver = _driverOf[i];
        Body& body = _bodies[i];
        body.radius = std::max(0.0f, avoider._radius);
        body.agent = nullptr;
        body.moves = false;
        if (driver >= 0) {
            NavigationAgent& agent = *_agents[std::size_t(driver)];
            body.agent = &agent;
            body.position = Flat(_positions[std::size_t(driver)]);
            // An agent that has arrived stands its ground: the others go around it.
            body.moves =
                agent._localAvoidance && agent._canMove && agent._maxSpeed > 0.0f && !agent._reachedEndOfPath;
            _bodyOfAgent[std::size_t(driver)] = int(i);
            anyStanding = anyStanding || agent._reachedEndOfPath;
        } else {
            body.position = Flat(avoider.GetTransform().Position());
            anyStanding = true;
        }
        body.velocity = Vector2(0.0f);
        body.preferred = Vector2(0.0f);
        body.maxSpeed = 0.0f;
        if (body.moves) {
            body.velocity = Flat(body.agent->_velocity);
            body.preferred = Flat(_preferred[std::size_t(driver)]);
            body.maxSpeed = body.agent->_maxSpeed;
        } else if (avoider._hasLastPosition) {
            body.velocity = (body.position - Flat(avoider._lastPosition)) / seconds;
        }
        maxRadius = std::max(maxRadius, body.radius);
    }
    _maxBodyRadius = maxRadius;
    _anyStanding = anyStanding;
}

void NavigationSystem::BuildBodyGrid(float cellSize, bool shared) {
    if (_bodies.empty()) return;
    Vector2 low = _bodies.front().position, high = low;
    for (const Body& body : _bodies) {
        low = glm::min(low, body.position);
        high = glm::max(high, body.position);
    }
    // Bodies far apart get bigger cells rather than a huge table.
    const float limit = float(std::max<std::size_t>(16384, 16 * _bodies.size()));
    float cell = std::max(cellSize, 1e-3f);
    while (std::floor((high.x - low.x) / cell + 1.0f) * std::floor((high.y - low.y) / cell + 1.0f) > limit)
        cell *= 2.0f;
    _gridMin = low;
    _gridCell = cell;
    _gridWidth = int((high.x - low.x) / cell) + 1;
    _gridDepth = int((high.y - low.y) / cell) + 1;
    auto cellOf = [&](const Vector2& p) {
        const int x = std::clamp(int((p.x - _gridMin.x) / _gridCell), 0, _gridWidth - 1);
        const int z = std::clamp(int((p.y - _gridMin.y) / _gridCell), 0, _gridDepth - 1);
        return std::size_t(x + z * _gridWidth);
    };
    const std::size_t cells = std::size_t(_gridWidth) * std::size_t(_gridDepth);
    const std::size_t count = _bodies.size();
    _cellStart.resize(cells + 1);
    _cellBodies.resize(count);
    _cellPositions.resize(count);
    _avoidanceBodies.resize(count);
    // For helpers, the arrays they read are worked out in this thread's scratch and streamed into place
    // (see CopyStreaming); alone, in place, where this thread reads them next.
    std::vector<int>& start = shared ? _cellFill : _cellStart;
    std::vector<int>& order = shared ? _sharedScratch.bodies : _cellBodies;
    std::vector<Vector2>& positions = shared ? _sharedScratch.positions : _cellPositions;
    std::vector<detail::AvoidanceNeighbour>& records = shared ? _sharedScratch.records : _avoidanceBodies;
    start.assign(cells + 1, 0);
    order.resize(count);
    positions.resize(count);
    records.resize(count);
    // Each body's cell, worked out once for the count and the fill.
    _bodyCells.resize(count);
    for (std::size_t b = 0; b < count; ++b) {
        const std::size_t at = cellOf(_bodies[b].position);
        _bodyCells[b] = int(at);
        ++start[at + 1];
    }
    for (std::size_t c = 1; c <= cells; ++c) start[c] += start[c - 1];
    if (shared) CopyStreaming(_cellStart.data(), start.data(), cells + 1);
    // The next free place of each cell (for helpers, the scratch table itself, now that it is streamed).
    std::vector<int>& fill = _cellFill;
    if (!shared) fill.assign(_cellStart.begin(), _cellStart.end() - 1);
    for (std::size_t b = 0; b < count; ++b) {
        const Body& body = _bodies[b];
        const auto at = std::size_t(fill[std::size_t(_bodyCells[b])]++);
        order[at] = int(b);
        positions[at] = body.position;
        // Field by field, as the bodies are collected.
        detail::AvoidanceNeighbour& record = records[b];
        record.position = body.position;
        record.velocity = body.velocity;
        record.radius = body.radius;
        record.avoids = body.moves;
    }
    if (shared) {
        CopyStreaming(_cellBodies.data(), order.data(), count);
        CopyStreaming(_cellPositions.data(), positions.data(), count);
        CopyStreaming(_avoidanceBodies.data(), records.data(), count);
    }
}

template <class Visit>
void NavigationSystem::ForEachBodyNear(std::size_t self, float range, Visit&& visit) const {
    const Vector2 p = _bodies[self].position;
    auto coordinate = [&](float value, float origin, int cells) {
        return std::clamp(int(std::floor((value - origin) / _gridCell)), 0, cells - 1);
    };
    const int x0 = coordinate(p.x - range, _gridMin.x, _gridWidth),
              x1 = coordinate(p.x + range, _gridMin.x, _gridWidth);
    const int z0 = coordinate(p.y - range, _gridMin.y, _gridDepth),
              z1 = coordinate(p.y + range, _gridMin.y, _gridDepth);
    const float range2 = range * range;
    for (int z = z0; z <= z1; ++z) {
        // The cells x0..x1 of a row follow each other in _cellBodies: one run of bodies.
        const std::size_t row = std::size_t(z * _gridWidth);
        for (int k = _cellStart[row + std::size_t(x0)], end = _cellStart[row + std::size_t(x1) + 1]; k < end;
             ++k) {
            const Vector2 d = _cellPositions[std::size_t(k)] - p;
            const float d2 = glm::dot(d, d);
            const int j = _cellBodies[std::size_t(k)];
            if (d2 <= range2 && std::size_t(j) != self && visit(j, d2)) return;
        }
    }
}

std::size_t NavigationSystem::GatherNearest(std::size_t self, float range, std::size_t limit,
                                            std::size_t known, Nearby* nearest, std::uint8_t* marks) const {
    if (limit == 0) return 0;
    const detail::AvoidanceNeighbour* bodies = _avoidanceBodies.data();
    const Vector2 p = bodies[self].position;
    const float range2 = range * range;
    // Until the set is full anything within `admit` may enter; then only what is nearer than its farthest.
    float admit = range2;
    std::size_t count = 0;
    // Inserts `entry` in order, dropping the last of a full set; nothing when the set is full of nearer.
    auto insert = [&](const Nearby& entry) {
        std::size_t at;
        if (count < limit) {
            at = count++;
        } else if (entry < nearest[limit - 1]) {
            at = limit - 1;
        } else {
            return;
        }
        while (at > 0 && entry < nearest[at - 1]) {
            nearest[at] = nearest[at - 1];
            --at;
        }
        nearest[at] = entry;
        if (count == limit) admit = nearest[limit - 1].distance2;
    };
    // The set of the last search, measured where its bodies stand now, is the start: it is most of the
    // new set, so the scan below passes over its members (marked) and only adds what came nearer. A set
    // naming a body that is no longer there, or `self`, or one twice, is left out whole.
    // `self` is marked too, so that the scan passes over it with the members.
    marks[self] = 1;
    std::array<int, kMaxNeighbours> seeds;
    std::size_t seeded = 0;
    if (known <= seeds.size()) {
        for (; seeded < known; ++seeded) {
            const auto j = std::size_t(nearest[seeded].index);
            if (j >= _avoidanceBodies.size() || marks[j] != 0) break;
            marks[j] = 1;
            seeds[seeded] = int(j);
        }
    }
    if (seeded < known) {
        for (std::size_t n = 0; n < seeded; ++n) marks[std::size_t(seeds[n])] = 0;
        seeded = 0;
    }
    for (std::size_t n = 0; n < seeded; ++n) {
        const auto j = std::size_t(seeds[n]);
        const Vector2 d = bodies[j].position - p;
        const float d2 = d.x * d.x + d.y * d.y;
        // As the scan below admits a body: a distance that is not a number is not "beyond".
        if (!(d2 > range2)) insert(Nearby{d2, int(j)});
    }
    const float cell = _gridCell;
    // Cells and rows are found by a product with the cell's inverse: any rounding of it is far inside
    // the slack below, and p's own row may be either neighbour of an edge (the gaps are measured from it).
    const float inverseCell = 1.0f / cell;
    const int cz = std::clamp(int(std::floor((p.y - _gridMin.y) * inverseCell)), 0, _gridDepth - 1);
    // Cell edges are found again here in floating point: rows and spans are widened a little so that a
    // body on an edge is never missed (looking at one more is harmless).
    const float slack = 0.01f * cell;
    const int* start = _cellStart.data();
    const int* cellBodies = _cellBodies.data();
    const Vector2* positions = _cellPositions.data();
    // The columns within the admitted distance of p, worked out once: that distance only shrinks during
    // the scan, so they hold every body it can still admit, and the set is seeded, so it hardly shrinks.
    // A row's run over the whole span costs less than its own span worked out with a root (a body beyond
    // the admitted distance is passed over anyway).
    const float reach = std::sqrt(admit) + slack;
    const int x0 = std::clamp(int(std::floor((p.x - reach - _gridMin.x) * inverseCell)), 0, _gridWidth - 1);
    const int x1 = std::clamp(int(std::floor((p.x + reach - _gridMin.x) * inverseCell)), 0, _gridWidth - 1);
    // Visits row z, `gap` away from p across the rows, over the columns x0..x1; false when the row
    // lies wholly beyond the admitted distance (and so do the rows past it).
    auto visitRow = [&](int z, float gap) __attribute__((always_inline)) {
        gap = std::max(0.0f, gap - slack);
        if (admit - gap * gap < 0.0f) return false;
        // The cells x0..x1 of a row follow each other in _cellBodies: one run of bodies.
        const int row = z * _gridWidth;
        for (int k = start[row + x0], end = start[row + x1 + 1]; k < end; ++k) {
            const Vector2 d = positions[k] - p;
            const float d2 = d.x * d.x + d.y * d.y;
            const int j = cellBodies[k];
            // One branch, rarely taken once the set is seeded: most bodies are too far or marked.
            const bool enters = !(d2 > admit) & (marks[j] == 0);
            if (enters) insert(Nearby{d2, j});
        }
        return true;
    };
    // Rows outward from p's own, nearer side first; each side ends at the first row out of reach.
    visitRow(cz, 0.0f);
    const float rowLow = _gridMin.y + float(cz) * cell;
    bool below = true, above = true;
    for (int r = 1; below || above; ++r) {
        if (below) below = cz - r >= 0 && visitRow(cz - r, p.y - (rowLow - float(r - 1) * cell));
        if (above) above = cz + r < _gridDepth && visitRow(cz + r, rowLow + float(r) * cell - p.y);
    }
    for (std::size_t n = 0; n < seeded; ++n) marks[std::size_t(seeds[n])] = 0;
    marks[self] = 0;
    return count;
}

void NavigationSystem::Avoid(const AvoidanceSimulator& simulator, float seconds) {
    const std::size_t limit =
        std::size_t(std::clamp<std::int32_t>(simulator._maxNeighbours, 0, kMaxNeighbours));
    const float range = std::max(0.0f, simulator._neighbourDistance);
    const float horizon = std::max(simulator._timeHorizon, 1e-3f);
    // Neighbour sets change slowly: each body searches again every kNeighbourRefresh steps (bodies
    // take turns), and in between keeps its set with the distances brought up to date.
    const bool fresh = _neighbourLimit != limit || _neighbourSets.size() != _bodies.size() * limit;
    if (fresh) {
        _neighbourLimit = limit;
        _neighbourSets.assign(_bodies.size() * limit, Nearby{});
        _neighbourCounts.assign(_bodies.size(), 0);
    }
    ++_avoidanceSteps;
    _velocities.resize(_bodies.size());
    // Each body reads the step's bodies and writes only its own neighbour set and velocity, so the
    // bodies may be shared out among threads without changing a result.
    // What the avoiding velocities read of each body beside its record (written with the grid): the
    // helpers read these and never _bodies, which the next step rewrites on this thread.
    _steering.resize(_bodies.size());
    for (std::size_t b = 0; b < _bodies.size(); ++b)
        _steering[b] = {_bodies[b].preferred, _bodies[b].maxSpeed};
    const auto avoidBodies = [&](std::size_t begin, std::size_t end, unsigned participant) {
        std::array<int, kMaxNeighbours> neighbours;
        detail::AvoidanceScratch& scratch = _avoidance[participant];
        std::uint8_t* marks = _searchMarks[participant].data();
        for (std::size_t b = begin; b < end; ++b) {
            const detail::AvoidanceNeighbour& body = _avoidanceBodies[b];
            if (!body.avoids) {
                _velocities[b] = body.velocity;
                continue;
            }
            Nearby* nearest = _neighbourSets.data() + b * limit;
            if (fresh || (b + _avoidanceSteps) % kNeighbourRefresh == 0) {
                _neighbourCounts[b] = std::uint8_t(
                    GatherNearest(b, range, limit, fresh ? 0 : _neighbourCounts[b], nearest, marks));
            }
            const std::size_t count = _neighbourCounts[b];
            for (std::size_t n = 0; n < count; ++n) neighbours[n] = nearest[n].index;
            _velocities[b] =
                detail::AvoidingVelocity(_avoidanceBodies, b, _steering[b].preferred, _steering[b].maxSpeed,
                                         std::span(neighbours.data(), count), horizon, seconds, scratch);
        }
    };
    const auto prepare = [&](std::size_t participants) {
        _avoidance.resize(std::max(_avoidance.size(), participants));
        _searchMarks.resize(std::max(_searchMarks.size(), participants));
        for (std::vector<std::uint8_t>& marks : _searchMarks) {
            if (marks.size() < _bodies.size()) marks.resize(_bodies.size(), 0);
        }
    };
    if (!SharesAvoidance()) {
        prepare(1);
        avoidBodies(0, _bodies.size(), 0);
        return;
    }
    if (!_workers) _workers = std::make_unique<WorkerGroup>(_avoidanceHelpers);
    prepare(_workers->ParticipantCount());
    _workers->Run(_bodies.size(), avoidBodies);
}

void NavigationSystem::SetAvoidanceHelpers(unsigned helpers) {
    // Refused here, not at the first crowded step, which would then fail every step.
    if (helpers > WorkerGroup::MaxHelpers) {
        throw ArgumentOutOfRangeException("At most " + std::to_string(WorkerGroup::MaxHelpers) +
                                          " avoidance helpers, not " + std::to_string(helpers));
    }
    if (helpers == _avoidanceHelpers) return;
    _avoidanceHelpers = helpers;
    _workers.reset();
}

bool NavigationSystem::CrowdedAtEnd(const NavigationAgent& agent, std::size_t body) const {
    const Body& self = _bodies[body];
    const Vector2 end = Flat(agent._path.back());
    const float own = glm::distance(self.position, end);
    const float margin = 0.05f + 0.1f * self.radius;
    bool crowded = false;
    ForEachBodyNear(body, self.radius + _maxBodyRadius + margin, [&](int j, float d2) {
        const Body& other = _bodies[std::size_t(j)];
        const float touch = self.radius + other.radius + margin;
        if (d2 > touch * touch) return false;
        const float theirs = glm::distance(other.position, end);
        if (theirs >= own) return false;
        if (other.agent) {
            // An agent that has arrived at the same end.
            crowded = other.agent != &agent && other.agent->_reachedEndOfPath &&
                      !other.agent->_path.empty() &&
                      glm::distance(Flat(other.agent->_path.back()), end) <= self.radius + other.radius;
        } else {
            // A body standing on the end.
            crowded = theirs <= other.radius + agent._endReachedDistance;
        }
        return crowded;
    });
    return crowded;
}

}  // namespace engine
