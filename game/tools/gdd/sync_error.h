#pragma once
// The one failure of a spreadsheet import. Only the import throws it, and it catches it itself.
#include <stdexcept>

namespace Wrenlow::Gdd {

class Sync_Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Wrenlow::Gdd
