// Linked into every program of the sanitize build: the options that it runs under unless ASAN_OPTIONS says otherwise.
//
// intercept_tls_get_addr=0: the address sanitizer records each block of dynamic thread-local storage that
// __tls_get_addr hands out, so that the leak check can scan it. It guesses a block's bounds from a header that glibc
// stopped writing in version 2.25: a block that happens to start 16 bytes into a page (the graphics driver's, loaded
// with dlopen) has the allocator's own header read as its bounds, and the leak check then scans from address 0x15e0
// and crashes at exit. Where the block lands depends on what was allocated before it, down to the length of the
// environment, so the crash came and went with the folder that a clone was in. Glibc allocates these blocks with
// malloc and keeps them in the thread's vector, which the leak check reaches from the thread's static storage, so
// nothing that they point to is reported as lost without the records.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
