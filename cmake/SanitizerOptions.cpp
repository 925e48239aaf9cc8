// Built into every program of the sanitizer build (see the top CMakeLists.txt).
//
// GCC 12's leak checker can crash at exit ("Tracer caught signal 11"): its __tls_get_addr hook takes
// a thread-local block of a library loaded at run time (the GL driver's) for an old glibc layout when
// the block's address falls at one particular offset into a page, and later reads the words before it
// as the block's bounds. Whether that happens depends on the memory layout, so a test can fail for a
// change elsewhere; later runtimes mend it. Leaving __tls_get_addr alone avoids it.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
