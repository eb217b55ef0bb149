// Defaults for the sanitizers, so that the programs behave alike however they are started.

// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizers look for these names.
extern "C" {

// Fontconfig keeps its configuration behind offsets, which the leak checker cannot follow.
const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }
}
// NOLINTEND(bugprone-reserved-identifier)
