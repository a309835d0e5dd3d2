#include "Support/GermanLocale.h"

#include "Support/Programs.h"

#include <clocale>
#include <cstdlib>
#include <stdexcept>

namespace korvane::testing {

GermanLocale::GermanLocale() {
    // Latin-1 compiles in a fraction of the time that UTF-8 takes.
    constexpr const char* name = "de_DE.ISO-8859-1";
    const auto compiled =
        runProgram({"localedef", "-i", "de_DE", "-f", "ISO-8859-1", storage_.url(name).path()});
    setenv("LOCPATH", storage_.url().path().c_str(), 1);
    const bool isSet = std::setlocale(LC_ALL, name) != nullptr;
    unsetenv("LOCPATH");
    if (!isSet || *std::localeconv()->decimal_point != ',') {
        throw std::runtime_error("Could not set a German locale: " + compiled.output);
    }
}

GermanLocale::~GermanLocale() {
    std::setlocale(LC_ALL, "C");
}

} // namespace korvane::testing
