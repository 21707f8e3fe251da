#include "mainprogram/shell/start/zelvoib_main.h"

int main(int argc, char** argv) { return ZelvoIB2011Main(argc, argv); }
