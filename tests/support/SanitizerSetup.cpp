// Linked into the programs of a sanitizer build, so that the leak checker reports our leaks and no others.

/// The graphics driver keeps a few blocks in its globals. Were it unloaded, they would look lost.
extern "C" int dlclose(void*)
{
    return 0;
}

/// Where there is no session bus, the toolkit's attempt to reach one loses a block. The geometry kernel that reads
/// STEP files keeps its settings and message routes in blocks that it never frees.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\nleak:libTKernel.so\nleak:libTKXSBase.so\n";
}

/// The memory tests exhaust the heap on purpose under a limit, and must see it refuse as the C library would.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}
