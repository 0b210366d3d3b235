// Part of every program of a sanitizer build. It keeps the leak check to our own leaks.

// The GL driver holds its caches in globals. Were it unloaded, they would all look lost.
extern "C" int dlclose(void* /*library*/) { return 0; }

// SDL leaves a little of its desktop connection behind.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
