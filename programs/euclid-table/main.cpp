// euclid-table: the extended Euclidean algorithm on b and c, every step a table
// row with its quotient, remainder and coefficients, remainders 0 <= r(i) < r(i-1).
#include "console/program.h"
#include "walks/euclid_table.h"

namespace {

void Main() { nt::RunEuclidTable(nt::EuclidRemainders::kLeast); }

}  // namespace

NT_PROGRAM(Main)
