// Built into every program of the sanitizer build (see the top CMakeLists.txt).
//
// GCC 12's leak checker can crash at exit ("Tracer caught signal 11") while it looks through the
// thread-local storage of libraries loaded at run time, such as the GL driver: a fault of that runtime,
// mended in later ones. Where it strikes depends on the process's memory layout, so one test can fail
// for a change elsewhere. Leaving __tls_get_addr alone avoids it.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
