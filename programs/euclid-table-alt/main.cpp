// euclid-table-alt: euclid-table with the nearest quotient (ties to even) in
// every step, so that the remainders may be negative and |r(i)| <= |r(i-1)|/2.
#include "console/program.h"
#include "walks/euclid_table.h"

namespace {

void Main() { nt::RunEuclidTable(nt::EuclidRemainders::kNearest); }

}  // namespace

NT_PROGRAM(Main)
