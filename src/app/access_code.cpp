/*
 * Converts between a text of four '$'-separated fields and a PBKDF2 hash record, and checks an
 * entered code against such a record. ExpectedAccessCode picks the record, from the configured
 * text or the built-in one; AccessCodeMatches then repeats the derivation with that record's salt
 * and iteration count and compares the two hashes.
 */
#include "app/access_code.h"

#include <QStringList>

#include "base/sha256.h"

namespace rp58 {
namespace {

// A configured hash costs its iterations at every check; 1,000,000 take
// about 1.8 s on a 2020s desktop, the longest wait the dialog should ask.
constexpr int kMaxIterations = 1'000'000;
constexpr char kScheme[] = "pbkdf2-sha256";

// PBKDF2 with HMAC-SHA256 (RFC 8018), `length` bytes.
QByteArray Pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations,
                        int length) {
  QByteArray key(length, '\0');
  Pbkdf2HmacSha256(reinterpret_cast<const std::uint8_t*>(password.constData()),
                   static_cast<std::size_t>(password.size()),
                   reinterpret_cast<const std::uint8_t*>(salt.constData()),
                   static_cast<std::size_t>(salt.size()), iterations,
                   reinterpret_cast<std::uint8_t*>(key.data()), static_cast<std::size_t>(length));
  return key;
}

}  // namespace

// `out` is assigned only after the checks have passed, so a failed parse leaves the caller's
// record as it was.
bool AccessCodeHash::Parse(const QString& text, AccessCodeHash& out) {
  const QStringList parts = text.trimmed().split('$');
  if (parts.size() != 4 || parts[0] != QLatin1String(kScheme)) return false;
  bool ok = false;
  const int iterations = parts[1].toInt(&ok);
  if (!ok || iterations < 1 || iterations > kMaxIterations) return false;
  const auto salt = QByteArray::fromHex(parts[2].toLatin1());
  // The hash must be 32 bytes from 64 digits: with "zz" in place of two digits, 31 bytes remain
  // and the text is refused.
  const auto hash = QByteArray::fromHex(parts[3].toLatin1());
  // fromHex skips bad characters silently: insist on the exact length.
  if (salt.isEmpty() || salt.size() * 2 != parts[2].size() || hash.size() != 32 ||
      parts[3].size() != 64)
    return false;
  out = AccessCodeHash{iterations, salt, hash};
  return true;
}

AccessCodeHash AccessCodeHash::Make(const QString& code, const QByteArray& salt, int iterations) {
  // 32 bytes is the hash length Parse insists on, so a record made here survives Text() and Parse.
  return AccessCodeHash{iterations, salt, Pbkdf2Sha256(code.toUtf8(), salt, iterations, 32)};
}

QString AccessCodeHash::Text() const {
  return QStringLiteral("%1$%2$%3$%4")
      .arg(QLatin1String(kScheme))
      .arg(iterations)
      .arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(hash.toHex()));
}

AccessCodeHash ShippedAccessCodeHash() {
  AccessCodeHash h;
  AccessCodeHash::Parse(
      QStringLiteral("pbkdf2-sha256$200000$a12a272800b4167f86a0d5e206817bfa$"
                     "5cf40c2b72c436785ba26a6bbc1cc73c103037e35b9c39b3641791ccc2b0c912"),
      h);
  return h;
}

bool ConstantTimeEquals(const QByteArray& a, const QByteArray& b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  // `diff` gathers the differing bits of each pair: 0x41 against 0x43 sets 0x02, and later equal
  // bytes cannot clear it.
  for (qsizetype i = 0; i < a.size(); ++i)
    diff |= static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i]);
  return diff == 0;
}

bool AccessCodeMatches(const QString& entered, const AccessCodeHash& expected) {
  // A default-constructed record has zero iterations and an empty hash, so it is refused before
  // any derivation.
  if (expected.iterations < 1 || expected.hash.isEmpty()) return false;
  const AccessCodeHash got = AccessCodeHash::Make(entered, expected.salt, expected.iterations);
  return ConstantTimeEquals(got.hash, expected.hash);
}

bool ExpectedAccessCode(const QString& configured, AccessCodeHash& out) {
  // Blanks alone count as empty. A malformed text does not fall back to the built-in hash.
  if (configured.trimmed().isEmpty()) {
    out = ShippedAccessCodeHash();
    return true;
  }
  return AccessCodeHash::Parse(configured, out);
}

}  // namespace rp58
