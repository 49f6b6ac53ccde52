/*
 * Hands the command line to `runProgram` and returns its result as the exit code.
 */
#include "TalvoHost/Application/Program.h"

int main(int argc, char** argv)
{
    return tlv::runProgram(argc, argv);
}
