#include "tests/reports/reports_gui_support.h"

#include <gtest/gtest.h>

namespace pendrix::test {
}  // namespace pendrix::test
