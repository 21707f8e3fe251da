// ZelvoOltra2011: the plug-in started from its desktop entry.
#include "plugin/clients/ingang/bureaublad.h"

int main(int argc, char** argv) { return zelvo::oltra::ZelvoOltra2011Main(argc, argv); }
