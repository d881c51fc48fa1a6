// Compiled into the programs of the builds with ASan alone. The system libraries that SDL loads (D-Bus, X and the
// graphics driver) keep a few small allocations for the life of the process and never free them, which LeakSanitizer
// would report at every close. Those are left out here by the library they come from; a leak of the game's own, made
// in its code, names no such library and is still reported.
//
// SDL unloads those libraries when it quits, and LeakSanitizer can then no longer tell which library an allocation
// came from: dlclose is left undone in these builds, so that each stays loaded, and known by name, until the end.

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
