// Turns a text bank into C++ source: bankembed INPUT OUTPUT NAME
//
// The bytes go into one string literal of octal escapes, a record per line.
// Compilers read a literal like this in a fraction of a second, where a
// braced list of 1.6 million integers costs seconds and hundreds of MB.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: bankembed INPUT OUTPUT NAME\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "bankembed: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::string input = argv[1];
    std::string fileName = input.substr(input.find_last_of('/') + 1);
    std::string name = argv[3];
    std::ostringstream source;
    source << "// Generated from " << fileName << " by bankembed. Do not edit.\n"
           << "#include \"PuzzleBank.h\"\n\n"
           << "extern const unsigned char " << name << "[] =\n";
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line.size() != 162 || line.find_first_not_of("0123456789") != std::string::npos) {
            std::cerr << input << ":" << lineNumber << ": not a record of 162 digits\n";
            return 1;
        }
        source << "    \"";
        for (char digit : line)
            source << '\\' << (digit == '8' ? "10" : digit == '9' ? "11" : std::string(1, digit));
        source << "\"\n";
    }
    source << ";\n\n"
           << "static_assert(sizeof(" << name << ") == " << name << "Size + 1, \"" << fileName
           << " does not hold the bank's record count\");\n";
    std::ofstream out(argv[2], std::ios::binary);
    out << source.str();
    out.close();
    if (!out) {
        std::cerr << "bankembed: cannot write " << argv[2] << "\n";
        std::remove(argv[2]);
        return 1;
    }
    return 0;
}
