#pragma once
// Entry of the main program, kept in the shared library.
extern "C" int ZelvoIB2011Main(int argc, char** argv);
