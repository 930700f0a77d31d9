// The object that compiles the precompiled header of the core tests.
