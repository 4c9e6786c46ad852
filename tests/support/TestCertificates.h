#pragma once
// Certificates made in the test process for loopback TLS servers: a throwaway certificate
// authority, server certificates it issues, and a scope that makes OpenSSL's default store trust
// exactly the given certificates (through SSL_CERT_FILE or SSL_CERT_DIR). No key is ever stored
// beyond the test.
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::test {

// A private key with its certificate.
class TestIdentity {
 public:
  X509* cert() const { return cert_.get(); }
  EVP_PKEY* key() const { return key_.get(); }
  std::string CertificatePem() const;

 private:
  friend class TestCa;
  struct CertFree {
    void operator()(X509* x) const { X509_free(x); }
  };
  struct KeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
  };
  std::unique_ptr<X509, CertFree> cert_;
  std::unique_ptr<EVP_PKEY, KeyFree> key_;
};

class TestCa {
 public:
  explicit TestCa(const std::string& commonName = "Loopback test CA");
  // A server certificate for `names`: IP addresses become address entries, others DNS names.
  TestIdentity Issue(const std::vector<std::string>& names) const;
  const TestIdentity& identity() const { return self_; }

 private:
  TestIdentity self_;
};

// While alive, OpenSSL's default store (what the web-request component uses) holds only `certs`;
// the previous SSL_CERT_FILE and SSL_CERT_DIR come back at the end.
class TrustedCertificates {
 public:
  enum class Via { File, Directory };
  explicit TrustedCertificates(const std::vector<const TestIdentity*>& certs, Via via = Via::File);
  ~TrustedCertificates();
  TrustedCertificates(const TrustedCertificates&) = delete;
  TrustedCertificates& operator=(const TrustedCertificates&) = delete;

 private:
  std::string dir_;
  std::optional<std::string> savedFile_, savedDir_;
};

}  // namespace engine::test
