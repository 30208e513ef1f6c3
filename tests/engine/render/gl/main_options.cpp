// Mesa's GL drivers keep allocations until the process exits; leak reports
// from them say nothing about this code, so this program does not check.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
