#pragma once
// The host's TLS identity: a self-signed RSA certificate and its private key, kept as PEM text.
#include <openssl/x509.h>

#include <string>
#include <vector>

class TMyOpenSSLRSA {
 public:
  // Makes an RSA key pair (OpenSSL's default size) and a self-signed X.509 v3 certificate, subject and issuer
  // C=US, O=`organization`, CN=`commonName`, valid from now for 3650 days, signed with SHA-256. On success both
  // outputs hold PEM text (the key as unencrypted PKCS#8); on failure they are unchanged and one line goes to
  // the standard error stream.
  static bool generateCertificate(std::string& certificatePem, std::string& privateKeyPem,
                                  const std::string& commonName, const std::string& organization);
  // True only when both texts parse (the key without a pass phrase) and the key belongs to the certificate.
  static bool checkCertificateAndPrivateKey(const std::string& certificatePem, const std::string& privateKeyPem);
  // SHA-1 of the certificate's DER form as 40 upper-case hex digits; empty when it does not parse.
  static std::string getCertificateFingerprint(const std::string& certificatePem);
  static std::string getCertificateFingerprint(X509* certificate);
  // Two upper-case hex digits per byte, no separators.
  static std::string dataToHex(const std::vector<unsigned char>& bytes);
};
