"""Reads CHIRP CSV files with CHIRP's own CSV reader and prints what it made
of every memory, one line of tab-separated fields:
file, number, name, freq, duplex, offset, tmode, rtone, ctone, dtcs, rx_dtcs,
dtcs_polarity, cross_mode, mode, skip.

Exit 3 when CHIRP is not installed. CHIRP releases that do not read
CrossMode and RxDtcsCode (Debian 12's) get those two from the file itself,
and the reader's open() with the removed "rU" mode is bypassed: the reader
proper (_load) gets the file opened as the csv module wants it.
"""
import csv
import os
import sys

try:
    from chirp.drivers import generic_csv
except ImportError:
    sys.exit(3)


def main(folder):
    attrs = generic_csv.CSVRadio.ATTR_MAP
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        radio = generic_csv.CSVRadio(None)
        radio._blank()
        with open(path, newline="", encoding="utf-8-sig") as f:
            radio._load(f)
        if radio.errors:
            print("\t".join(["error", name] + [str(e) for e in radio.errors]))
            continue
        with open(path, newline="", encoding="utf-8-sig") as f:
            raw = {row["Location"]: row for row in csv.DictReader(f)}
        for m in radio.get_memories():
            if m.empty:
                continue
            row = raw[str(m.number)]
            cross = m.cross_mode if "CrossMode" in attrs else row["CrossMode"]
            rx_dtcs = m.rx_dtcs if "RxDtcsCode" in attrs else int(row["RxDtcsCode"])
            print("\t".join(str(v) for v in [name, m.number, m.name, m.freq, m.duplex, m.offset, m.tmode,
                              m.rtone, m.ctone, m.dtcs, rx_dtcs, m.dtcs_polarity, cross,
                              m.mode, m.skip]))


if __name__ == "__main__":
    main(sys.argv[1])
