#pragma once

namespace testing_support {

// Makes the death tests of the calling test start a fresh copy of the test program for each death
// ("threadsafe"), since forking a process that runs engine threads may deadlock the child. Under the
// emulator of a cross build the copy cannot start (the host does not run the target's programs), so
// there the child is forked ("fast"): each test runs in a process of its own there.
void UseFreshProcessDeathTests();

}  // namespace testing_support
