// The sanitizer build's defaults. Programs keep their nodes until the
// process ends, as they are written to, so leak reports would be false
// failures; every other report stays, and ASAN_OPTIONS still overrides.
#if defined(__SANITIZE_ADDRESS__)
extern "C" __attribute__((visibility("default"), used, no_sanitize("address", "undefined")))
const char* __asan_default_options() {
    return "detect_leaks=0";
}
#endif
