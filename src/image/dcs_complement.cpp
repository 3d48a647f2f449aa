/*
 * Finds the complement of a DCS code by its index in the shared DCS list. The lookup takes the row
 * at that index, reads the complement's text and searches the list for it to get an index again.
 * The pair test applies the lookup twice, to see whether it leads back. All of this depends on the
 * table rows standing in the same order as kDcsTexts, which the last function verifies.
 */
#include "image/dcs_complement.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "image/codecs.h"

namespace rp58 {
namespace {

// Both members are three-digit texts spelled as in kDcsTexts, because they are matched as text,
// not as numbers.
struct Complement {
  std::string_view code;
  std::string_view complement;
};

// One entry per code of the DCS list, in its order.
constexpr std::array<Complement, kDcsCount> kComplements = {{
    {"023", "047"}, {"025", "244"}, {"026", "464"}, {"031", "627"}, {"032", "051"}, {"036", "172"},
    {"043", "445"}, {"047", "023"}, {"051", "032"}, {"053", "452"}, {"054", "413"}, {"065", "271"},
    {"071", "306"}, {"072", "245"}, {"073", "506"}, {"074", "174"}, {"114", "712"}, {"115", "152"},
    {"116", "754"}, {"122", "225"}, {"125", "365"}, {"131", "364"}, {"132", "546"}, {"134", "223"},
    {"143", "412"}, {"145", "274"}, {"152", "115"}, {"155", "731"}, {"156", "265"}, {"162", "503"},
    {"165", "251"}, {"172", "036"}, {"174", "074"}, {"205", "263"}, {"212", "356"}, {"223", "134"},
    {"225", "122"}, {"226", "411"}, {"243", "351"}, {"244", "025"}, {"245", "072"}, {"246", "523"},
    {"250", "250"}, {"251", "165"}, {"252", "462"}, {"255", "446"}, {"261", "732"}, {"263", "205"},
    {"265", "156"}, {"266", "454"}, {"271", "065"}, {"274", "145"}, {"306", "071"}, {"311", "664"},
    {"315", "423"}, {"325", "526"}, {"331", "465"}, {"332", "455"}, {"343", "532"}, {"346", "612"},
    {"351", "243"}, {"356", "212"}, {"364", "131"}, {"365", "125"}, {"371", "734"}, {"411", "226"},
    {"412", "143"}, {"413", "054"}, {"423", "315"}, {"431", "723"}, {"432", "516"}, {"435", "243"},
    {"445", "043"}, {"446", "255"}, {"452", "053"}, {"454", "266"}, {"455", "332"}, {"462", "252"},
    {"464", "026"}, {"465", "331"}, {"466", "662"}, {"503", "162"}, {"506", "073"}, {"516", "432"},
    {"523", "246"}, {"526", "325"}, {"532", "343"}, {"546", "132"}, {"565", "703"}, {"606", "631"},
    {"612", "346"}, {"624", "632"}, {"627", "031"}, {"631", "606"}, {"632", "624"}, {"654", "743"},
    {"662", "466"}, {"664", "311"}, {"703", "565"}, {"712", "114"}, {"723", "431"}, {"731", "155"},
    {"732", "261"}, {"734", "371"}, {"743", "654"}, {"754", "116"},
}};

// Linear search over the 106 texts; -1 when the text is not in the list.
int IndexOfCode(std::string_view code) {
  const auto it = std::find(kDcsTexts.begin(), kDcsTexts.end(), code);
  return it == kDcsTexts.end() ? -1 : static_cast<int>(it - kDcsTexts.begin());
}

}  // namespace

int DcsComplementIndex(int dcsIndex) {
  if (dcsIndex < 0 || dcsIndex >= kDcsCount) return -1;
  // The row is picked by position and its code member is not looked at, so a misplaced row would
  // give a wrong answer without notice. Index 0 ("023") gives "047", which is index 7.
  return IndexOfCode(kComplements[static_cast<std::size_t>(dcsIndex)].complement);
}

int DcsPairIndex(int dcsIndex) {
  const int c = DcsComplementIndex(dcsIndex);
  // The second lookup has to return to the start. Index 71 ("435") leads to 38 ("243"), but 38
  // leads to 60 ("351"), so 71 has no pair. The test c != dcsIndex rules out "250", which would
  // otherwise pass as its own partner.
  return c >= 0 && c != dcsIndex && DcsComplementIndex(c) == dcsIndex ? c : -1;
}

// Compares only the code column. A wrong complement is not noticed here.
bool DcsComplementTableMatchesList() {
  for (int i = 0; i < kDcsCount; ++i)
    if (kComplements[static_cast<std::size_t>(i)].code != kDcsTexts[static_cast<std::size_t>(i)])
      return false;
  return true;
}

}  // namespace rp58
