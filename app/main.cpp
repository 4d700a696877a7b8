// Entry point of every target: parses the command line and runs the game.
#include "app/common/CommandLine.h"

int main(int argc, char** argv) { return sinkshot::RunFromCommandLine(argc, argv); }
