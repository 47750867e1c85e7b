// What the sanitizers need to know about the system libraries. Their run time looks these functions up by name.

#if defined(__has_feature)
#if __has_feature(address_sanitizer)

/// These libraries keep caches for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libdbus-1\nleak:swrast_dri\nleak:libEGL_mesa\nleak:libLLVM\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

#endif
#endif
