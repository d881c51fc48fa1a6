#pragma once

#include <sstream>
#include <stdexcept>
#include <string>

namespace thicket {

class Driver;

// The words of a command line, taken from the left.
class Arguments {
public:
    explicit Arguments(const std::string& line)
        : words(line)
    {
    }

    bool IsEmpty() { return (words >> std::ws).eof(); }
    std::string Word() { return Next<std::string>(); }
    int Integer() { return Next<int>(); }
    double Number() { return Next<double>(); }

    std::string Rest()
    {
        std::string rest;
        if (!std::getline(words >> std::ws, rest))
            throw std::invalid_argument("an argument is missing");
        return rest;
    }

private:
    template <class T>
    T Next()
    {
        T value{};
        if (!(words >> value))
            throw std::invalid_argument("an argument is missing or malformed");
        return value;
    }

    std::istringstream words;
};

// A command throws to fail.
using Command = void (*)(Driver&, Arguments&);
// Throws when there is none of that name.
Command FindCommand(const std::string& name);

// Random touches with several fingers, and keys. It never presses the back key where that would quit.
void RunMonkey(Driver& driver, double seconds);

} // namespace thicket
