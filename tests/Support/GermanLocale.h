#pragma once

#include "Support/TemporaryHome.h"

namespace korvane::testing {

/// While this lives the process has a decimal comma and German error texts, as Qt would give it on a
/// German desktop. The locale is compiled on the spot, so none has to be installed.
class GermanLocale {
public:
    GermanLocale();
    GermanLocale(const GermanLocale&) = delete;
    ~GermanLocale();

private:
    TemporaryHome storage_;
};

} // namespace korvane::testing
