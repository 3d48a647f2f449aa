// The service-mode access code. The program keeps only a salted PBKDF2 hash
// of it; the configuration file may replace that hash (section "Service",
// key "AccessCodeHash", same format). The entered text is compared by
// deriving its hash with the same salt and comparing in constant time.
#pragma once

#include <QByteArray>
#include <QString>

namespace rp58 {

// "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>", iterations 1 to
// 1,000,000 (a larger count would freeze the dialog for many seconds).
struct AccessCodeHash {
  int iterations = 0;
  QByteArray salt;
  QByteArray hash;

  // False for a malformed text; such a setting grants nothing.
  static bool Parse(const QString& text, AccessCodeHash& out);
  static AccessCodeHash Make(const QString& code, const QByteArray& salt, int iterations);
  QString Text() const;
};

// The hash of the shipped code (200,000 iterations).
AccessCodeHash ShippedAccessCodeHash();

// Equal-length byte strings compared without an early exit.
bool ConstantTimeEquals(const QByteArray& a, const QByteArray& b);

// The exact, case-sensitive match of `entered` against `expected`.
bool AccessCodeMatches(const QString& entered, const AccessCodeHash& expected);

// The expected hash for a configuration value: the shipped hash when the
// value is empty, the value's hash when it parses, nothing (no code matches)
// when it does not.
bool ExpectedAccessCode(const QString& configured, AccessCodeHash& out);

}  // namespace rp58
