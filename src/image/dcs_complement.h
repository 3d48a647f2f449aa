// The complement of each DCS code (the code the radio reads when the other
// polarity is received). All pairs are mutual except 435 -> 243 (243 goes
// to 351) and 250 -> 250.
#pragma once

namespace rp58 {

// The DCS index of the complement of DCS index 0..105; -1 for an index
// outside the list (a stored code without a DCS text).
int DcsComplementIndex(int dcsIndex);

// The complement when the two codes form a pair (each the other's, and not
// the same code): what a receiver of the other polarity decodes, without
// doubt. -1 for 250, 435 and an index outside the list.
int DcsPairIndex(int dcsIndex);

// The table lists the codes in the DCS list's order (checked by the tests).
bool DcsComplementTableMatchesList();

}  // namespace rp58
