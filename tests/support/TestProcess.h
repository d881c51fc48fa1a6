#pragma once

// What the game keeps for the whole run of a process (its logged codes, the clock, the environment, switches of the
// platform layer) is put back as it was when the process started, before each test. So every test sees the process
// as if it were the first to run in it, in whatever order the tests run and however often.
namespace thicket::TestProcess {

// How many exceptions have left a hook, handler or routine since the running test started.
int UncaughtCount();

} // namespace thicket::TestProcess
