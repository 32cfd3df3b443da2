// The run-time options of the sanitized build, compiled into each of its programs so that
// they hold however a program is started (CTest, the real-window test, the soak script, by
// hand); the environment's ASAN_OPTIONS, LSAN_OPTIONS and UBSAN_OPTIONS still come first.
// Every report ends the process with a failing status, and leaks are checked at exit,
// less those of the libraries named in the suppressions file.

#ifndef LSAN_SUPPRESSIONS
#error "LSAN_SUPPRESSIONS names the leak suppressions file"
#endif

extern "C" {

const char* __asan_default_options()
{
    return "halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1"
           ":check_initialization_order=1:strict_init_order=1";
}

const char* __lsan_default_options() { return "suppressions=" LSAN_SUPPRESSIONS ":print_suppressions=0"; }

const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }
}
