// Compiled into the programs of the builds with ASan alone, so that a clean close reports no leak of the system
// libraries that SDL loads, while a leak of the game's own, made in its code, is still reported.
//
// SDL unloads the X and graphics libraries when it quits. What they keep until then is still reachable from their own
// data, but once they are gone LeakSanitizer sees it as lost and cannot even say whose it is: dlclose is left undone in
// these builds, so that each library stays loaded until the end. D-Bus keeps one allocation for good that nothing
// points to, which is left out here by the library's name; no game code is named.

extern "C" {

const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

int dlclose(void* /*handle*/)
{
    return 0;
}
}
