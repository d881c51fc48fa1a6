#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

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

// Throws std::runtime_error while the widget cannot be pressed.
void TapWidget(Driver& driver, std::string_view path);
// Plays until the level is won or lost.
void Autoplay(Driver& driver);

// Random touches with several fingers, and keys, while services fail and hours pass. It never presses the back key
// where that would quit.
void RunMonkey(Driver& driver, double seconds);
// Goes from the title screen or the map through the real screens until the first so many levels are won.
void RunJourney(Driver& driver, int levelCount);

} // namespace thicket
