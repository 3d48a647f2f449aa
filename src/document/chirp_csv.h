// CHIRP's CSV channel list: export for CHIRP, and the import of CHIRP's
// lists (rows by Location, columns by name in any order, missing columns as
// CHIRP takes them). CheckChannelsCsv (channel_csv.h) sends a file here
// when its header starts with "Location".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/channel_csv.h"
#include "image/document_data.h"

namespace rp58 {

// CHIRP's header as written, without Power: the radio's rated watts are not
// known here.
inline constexpr std::string_view kChirpHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE";

struct ChirpExport {
  std::string csv;
  std::vector<int> toneLeftOut;  // channels whose stored tone code names no tone
  // Says once what CHIRP has no column for (and which channels lost a stored
  // tone code), in the language of `textOf`.
  std::string Note(const TextOf& textOf = {}) const;
};

// One row per channel in use: Location = the channel number, Name = the tag,
// the transmit side as simplex, "split" or "off", tones as Tone, TSQL, DTCS
// or Cross, each side's DCS polarity letter from the hardware settings, Mode
// FM or NFM, Skip "S" for a channel outside both scan lists. UTF-8, CRLF,
// quotes only where needed.
ChirpExport ExportChirpCsv(const DocumentData& doc);

// The file is the whole channel list: row k (by Location; counted from 0
// when a Location is 0) becomes channel k, the channels without a row become
// unused. Fields the file does not carry keep the channel's values when it
// was in use, else a new channel's. Refused: more than 16 rows, a frequency
// outside the band or off the raster the radio stores, reverse squelch, a
// mode other than FM/NFM, a tone not in the lists, a DCS code whose polarity
// differs from the radio's setting and that has no complement pair, a name
// character with no tag form. Names are upper-cased and cut to 8 characters
// (listed in nameChanges). A row whose Power is below the file's highest is
// a low-power channel.
CsvImportResult CheckChirpCsv(std::string_view csv, const DocumentData& doc, ChannelTable& table);

}  // namespace rp58
