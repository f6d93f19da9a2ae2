/*
 * Makes and checks the host's self-signed RSA identity with OpenSSL, taking and giving everything
 * as PEM strings. Each OpenSSL object is held by a unique_ptr bound to its own free function, so
 * an early return releases whatever was built so far. Parsing reads through read-only memory BIOs
 * with a callback that refuses pass phrases, and failure paths clear OpenSSL's error queue so no
 * stale error reaches a later call. The text fingerprint overload parses, then hands the X509 to
 * the pointer overload, which hex-encodes a SHA-1 digest.
 */
#include "foundation/certificate.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>

#include <climits>
#include <iostream>
#include <memory>

namespace {

constexpr int kSerialBytes = 20;                 // the longest serial RFC 5280 allows
constexpr long kValiditySeconds = 315360000L;    // 3650 days
constexpr int kX509Version3 = 2;                 // the version field counts from 0

// Deleter that calls the free function given as a template argument, so each alias below releases
// its object with the matching OpenSSL call.
template <typename T, void (*Free)(T*)>
struct OpenSSLFree {
  void operator()(T* p) const { Free(p); }
};
using PkeyCtxPtr = std::unique_ptr<EVP_PKEY_CTX, OpenSSLFree<EVP_PKEY_CTX, EVP_PKEY_CTX_free>>;
using PkeyPtr = std::unique_ptr<EVP_PKEY, OpenSSLFree<EVP_PKEY, EVP_PKEY_free>>;
using X509Ptr = std::unique_ptr<X509, OpenSSLFree<X509, X509_free>>;
using X509NamePtr = std::unique_ptr<X509_NAME, OpenSSLFree<X509_NAME, X509_NAME_free>>;
using BioPtr = std::unique_ptr<BIO, OpenSSLFree<BIO, BIO_free_all>>;
using BignumPtr = std::unique_ptr<BIGNUM, OpenSSLFree<BIGNUM, BN_free>>;

// Returns false so callers can write `return fail(...)`, reporting and clearing queued errors in
// one step.
bool fail(const char* message) {
  std::cerr << message << std::endl;
  ERR_clear_error();
  return false;
}

// Stored keys carry no pass phrase; refusing one keeps OpenSSL from prompting on a terminal.
int refusePassphrase(char*, int, int, void*) { return -1; }

// The memory BIO reads the string's own bytes in place, so it must not outlive `text`; each caller
// frees it before returning.
BioPtr readOnlyBio(const std::string& text) {
  if (text.size() > static_cast<std::size_t>(INT_MAX)) return nullptr;  // OpenSSL lengths are int
  return BioPtr(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())));
}

X509Ptr parseCertificate(const std::string& pem) {
  BioPtr bio = readOnlyBio(pem);
  if (!bio) return nullptr;
  X509Ptr cert(PEM_read_bio_X509(bio.get(), nullptr, refusePassphrase, nullptr));
  // A failed parse leaves errors queued that a later TLS call would mistake for its own.
  if (!cert) ERR_clear_error();
  return cert;
}

PkeyPtr parsePrivateKey(const std::string& pem) {
  BioPtr bio = readOnlyBio(pem);
  if (!bio) return nullptr;
  PkeyPtr key(PEM_read_bio_PrivateKey(bio.get(), nullptr, refusePassphrase, nullptr));
  if (!key) ERR_clear_error();
  return key;
}

// The pointer aims into the BIO's buffer, so the text is copied out before the BIO is freed; an
// empty BIO counts as failure rather than as empty PEM.
bool bioText(BIO* bio, std::string& out) {
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio, &data);
  if (size <= 0 || !data) return false;
  out.assign(data, static_cast<std::size_t>(size));
  return true;
}

// Location -1 appends after the previous entry and set 0 gives each entry its own RDN, so the name
// reads C, O, CN in call order.
bool addNameEntry(X509_NAME* name, const char* field, const std::string& value) {
  if (value.size() > static_cast<std::size_t>(INT_MAX)) return false;
  return X509_NAME_add_entry_by_txt(name, field, MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(value.data()),
                                    static_cast<int>(value.size()), -1, 0) == 1;
}

}  // namespace

bool TMyOpenSSLRSA::generateCertificate(std::string& certificatePem, std::string& privateKeyPem,
                                        const std::string& commonName, const std::string& organization) {
  PkeyCtxPtr ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_RSA, nullptr));
  if (!ctx) return fail("Failed to create EVP_PKEY_CTX");
  if (EVP_PKEY_keygen_init(ctx.get()) <= 0) return fail("Failed to initialize key generation");
  EVP_PKEY* rawKey = nullptr;
  // No key size is set on the context, so OpenSSL's default applies.
  if (EVP_PKEY_keygen(ctx.get(), &rawKey) <= 0) return fail("Failed to generate RSA key pair");
  // Wrapped only after success; on failure rawKey stays null and nothing is owned.
  PkeyPtr key(rawKey);

  X509Ptr cert(X509_new());
  if (!cert || X509_set_version(cert.get(), kX509Version3) != 1) return fail("Failed to create X509 certificate");

  unsigned char serial[kSerialBytes];
  if (RAND_bytes(serial, sizeof(serial)) != 1) return fail("Failed to generate random serial number");
  // BN_bin2bn reads big-endian, so this clears the top bit of the whole number: a first byte of
  // 0x9A becomes 0x1A and DER never encodes it as negative.
  serial[0] &= 0x7f;  // a serial number must be positive
  BignumPtr serialNumber(BN_bin2bn(serial, sizeof(serial), nullptr));
  if (!serialNumber || !BN_to_ASN1_INTEGER(serialNumber.get(), X509_get_serialNumber(cert.get())))
    return fail("Failed to generate random serial number");

  X509NamePtr name(X509_NAME_new());
  if (!name || !addNameEntry(name.get(), "C", "US") || !addNameEntry(name.get(), "O", organization) ||
      !addNameEntry(name.get(), "CN", commonName))
    return fail("Error X509_NAME_new.");
  // The same name as subject and issuer makes the certificate self-signed; both setters copy it,
  // so `name` is still freed here.
  if (X509_set_subject_name(cert.get(), name.get()) != 1 || X509_set_issuer_name(cert.get(), name.get()) != 1)
    return fail("Error X509_NAME_new.");

  // The public key must be set before X509_sign because the signature covers it; X509_sign returns
  // the signature length, so zero or less is failure.
  if (!X509_gmtime_adj(X509_getm_notBefore(cert.get()), 0) ||
      !X509_gmtime_adj(X509_getm_notAfter(cert.get()), kValiditySeconds) ||
      X509_set_pubkey(cert.get(), key.get()) != 1 || X509_sign(cert.get(), key.get(), EVP_sha256()) <= 0)
    return fail("Failed to sign the certificate");

  BioPtr certBio(BIO_new(BIO_s_mem()));
  std::string certText;
  if (!certBio || PEM_write_bio_X509(certBio.get(), cert.get()) != 1 || !bioText(certBio.get(), certText))
    return fail("Failed to write certificate to BIO");
  BioPtr keyBio(BIO_new(BIO_s_mem()));
  std::string keyText;
  // No cipher and no pass phrase, so the key is written unencrypted.
  if (!keyBio ||
      PEM_write_bio_PrivateKey(keyBio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1 ||
      !bioText(keyBio.get(), keyText))
    return fail("Failed to write private key to BIO");

  // Swapped only after both texts exist, so a failure at any step leaves the caller's strings
  // untouched.
  certificatePem.swap(certText);
  privateKeyPem.swap(keyText);
  return true;
}

bool TMyOpenSSLRSA::checkCertificateAndPrivateKey(const std::string& certificatePem,
                                                  const std::string& privateKeyPem) {
  if (certificatePem.empty() || privateKeyPem.empty()) return false;
  const X509Ptr cert = parseCertificate(certificatePem);
  if (!cert) return false;
  const PkeyPtr key = parsePrivateKey(privateKeyPem);
  if (!key) return false;
  // Compares the certificate's public key with `key`; only 1 counts as a match.
  const bool match = X509_check_private_key(cert.get(), key.get()) == 1;
  ERR_clear_error();  // a mismatch is reported through the queue as well
  return match;
}

std::string TMyOpenSSLRSA::getCertificateFingerprint(const std::string& certificatePem) {
  const X509Ptr cert = parseCertificate(certificatePem);
  if (!cert) return {};
  return getCertificateFingerprint(cert.get());
}

std::string TMyOpenSSLRSA::getCertificateFingerprint(X509* certificate) {
  if (!certificate) return {};
  // EVP_MAX_MD_SIZE fits any digest; the resize below trims it to SHA-1's 20 bytes.
  std::vector<unsigned char> digest(EVP_MAX_MD_SIZE);
  unsigned int length = 0;
  if (X509_digest(certificate, EVP_sha1(), digest.data(), &length) != 1) {
    ERR_clear_error();
    return {};
  }
  digest.resize(length);
  return dataToHex(digest);
}

std::string TMyOpenSSLRSA::dataToHex(const std::vector<unsigned char>& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const unsigned char b : bytes) {
    // High nibble first: byte 0x3C gives "3C".
    text.push_back(kDigits[b >> 4]);
    text.push_back(kDigits[b & 0x0f]);
  }
  return text;
}
