// Linked into a test backend that must fail to load although its metadata
// can be read: the data reference below can only be bound when the library
// is loaded, and no library defines the symbol.
extern "C" {
__attribute__((visibility("default"))) extern int lexorn_test_symbol_nobody_defines;
__attribute__((visibility("default"))) int *lexorn_test_unresolved = &lexorn_test_symbol_nobody_defines;
}
