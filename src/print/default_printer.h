// The print system's default printer, found the way CUPS' clients find it
// (environment, lpoptions files, then the scheduler's CUPS-Get-Default), but
// without loading the print system's libraries: a start-up that only shows
// the name must not pay for TLS, service discovery and the print plugin.
#pragma once

#include <string>
#include <vector>

namespace rp58 {

// Where the lookup looks; FromEnvironment() fills it as libcups would.
struct PrintSystemPlaces {
  std::string lpdest;   // $LPDEST
  std::string printer;  // $PRINTER ("lp" counts as unset)
  // Read in order, a later "Default" line replacing an earlier one: the
  // system's lpoptions, then the user's.
  std::vector<std::string> lpoptionsFiles;
  // The scheduler: a socket path ("/run/cups/cups.sock"), or "host[:port]".
  // Empty: the default socket when it exists, else localhost.
  std::string server;
  std::string defaultSocket = "/run/cups/cups.sock";

  static PrintSystemPlaces FromEnvironment();
};

struct DefaultPrinterLookup {
  // False when the lookup cannot tell cheaply (the scheduler is another
  // machine); the print system must then be asked itself.
  bool known = false;
  std::string name;  // "printer" or "printer/instance"; empty: no default
};

// Blocks for at most `timeoutMs` talking to a local scheduler; no scheduler
// listening means there is no default printer.
DefaultPrinterLookup FindDefaultPrinter(const PrintSystemPlaces& places, int timeoutMs = 500);

// The IPP request and answer, for the tests: a CUPS-Get-Default request
// asking for printer-name, and the printer-name an answer body carries
// (empty when it carries none or is not well formed).
std::string CupsGetDefaultRequest(int requestId);
std::string PrinterNameFromIppResponse(const std::string& body);

}  // namespace rp58
