/*
 * Builds keys and X.509 certificates in memory with OpenSSL and points the process's trust
 * variables at chosen ones. A TestCa signs itself first, and Issue then uses its key, subject name
 * and key identifier to make server certificates that chain to it. TrustedCertificates writes the
 * PEM text to a temporary folder and changes the environment, which is shared by the whole
 * process, so overlapping scopes must end in reverse order of creation.
 */
#include "support/TestCertificates.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <stdlib.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace engine::test {

namespace {

// Throws rather than returning, so a failed step stops the set-up instead of yielding a half-made
// certificate.
void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test certificate: ") + what + " failed");
}

bool IsIpAddress(const std::string& host) {
  // Sized for an IPv6 address, so the shorter IPv4 form fits as well.
  unsigned char buf[sizeof(in6_addr)];
  return inet_pton(AF_INET, host.c_str(), buf) == 1 || inet_pton(AF_INET6, host.c_str(), buf) == 1;
}

void AddExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // The context supplies the two certificates that computed values need: "hash" reads the
  // subject's key, "keyid" reads the issuer's identifier.
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
  Check(ext != nullptr, "extension");
  // X509_add_ext stores a copy, so the extension made here still has to be freed.
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

// A fresh P-256 key and an unsigned certificate for it, valid from an hour ago for a day.
X509* NewCertificate(EVP_PKEY* key, const std::string& commonName) {
  static std::atomic<long> serial{1};
  X509* cert = X509_new();
  Check(cert != nullptr, "X509_new");
  // The encoded version counts from zero: 2 means X.509 v3, the version that permits extensions.
  X509_set_version(cert, 2);
  // The counter is shared by all authorities in the process, so no two certificates of one issuer
  // share a serial number.
  ASN1_INTEGER_set(X509_get_serialNumber(cert), serial++);
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
  X509_set_pubkey(cert, key);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(cert), "CN", MBSTRING_UTF8,
                             reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
  return cert;
}

EVP_PKEY* NewKey() {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  Check(key != nullptr, "key generation");
  return key;
}

std::optional<std::string> Env(const char* name) {
  const char* v = std::getenv(name);
  // An unset variable stays distinct from an empty one, so Restore can remove it rather than leave
  // it set to "".
  return v ? std::optional<std::string>(v) : std::nullopt;
}

void Restore(const char* name, const std::optional<std::string>& value) {
  if (value) {
    ::setenv(name, value->c_str(), 1);
  } else {
    ::unsetenv(name);
  }
}

}  // namespace

std::string TestIdentity::CertificatePem() const {
  BIO* bio = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(bio, cert_.get());
  char* data = nullptr;
  long n = BIO_get_mem_data(bio, &data);
  // BIO_get_mem_data hands out the BIO's own buffer, so the bytes are copied before BIO_free
  // releases it.
  std::string pem(data, static_cast<size_t>(n));
  BIO_free(bio);
  return pem;
}

TestCa::TestCa(const std::string& commonName) {
  self_.key_.reset(NewKey());
  self_.cert_.reset(NewCertificate(self_.key(), commonName));
  X509* cert = self_.cert();
  X509_set_issuer_name(cert, X509_get_subject_name(cert));
  AddExtension(cert, cert, NID_basic_constraints, "critical,CA:TRUE");
  AddExtension(cert, cert, NID_key_usage, "critical,keyCertSign,cRLSign");
  // Issue asks for "keyid:always", which copies this identifier; without it that extension could
  // not be built.
  AddExtension(cert, cert, NID_subject_key_identifier, "hash");
  // The signature covers the names and extensions, so signing comes last.
  Check(X509_sign(cert, self_.key(), EVP_sha256()) > 0, "CA signature");
}

TestIdentity TestCa::Issue(const std::vector<std::string>& names) const {
  TestIdentity id;
  id.key_.reset(NewKey());
  id.cert_.reset(NewCertificate(id.key(), names.empty() ? "server" : names.front()));
  X509* cert = id.cert();
  X509_set_issuer_name(cert, X509_get_subject_name(self_.cert()));
  std::string alt;
  for (const auto& n : names) alt += (alt.empty() ? "" : ",") + std::string(IsIpAddress(n) ? "IP:" : "DNS:") + n;
  AddExtension(cert, self_.cert(), NID_basic_constraints, "critical,CA:FALSE");
  AddExtension(cert, self_.cert(), NID_key_usage, "critical,digitalSignature");
  AddExtension(cert, self_.cert(), NID_ext_key_usage, "serverAuth");
  AddExtension(cert, self_.cert(), NID_authority_key_identifier, "keyid:always");
  if (!alt.empty()) AddExtension(cert, self_.cert(), NID_subject_alt_name, alt);
  Check(X509_sign(cert, self_.key(), EVP_sha256()) > 0, "certificate signature");
  return id;
}

TrustedCertificates::TrustedCertificates(const std::vector<const TestIdentity*>& certs, Via via)
    : savedFile_(Env("SSL_CERT_FILE")), savedDir_(Env("SSL_CERT_DIR")) {
  std::string pattern = (std::filesystem::temp_directory_path() / "vorn_trust_XXXXXX").string();
  // mkdtemp replaces the X characters in place, so pattern holds the real folder name only after
  // this call.
  Check(::mkdtemp(pattern.data()) != nullptr, "mkdtemp");
  dir_ = pattern;
  const std::filesystem::path dir(dir_);
  // Both branches set both variables and point the unused one at a path that is not created, which
  // keeps the system's default certificates out.
  if (via == Via::File) {
    std::ofstream out(dir / "trusted.pem");
    for (const auto* c : certs) out << c->CertificatePem();
    ::setenv("SSL_CERT_FILE", (dir / "trusted.pem").c_str(), 1);
    ::setenv("SSL_CERT_DIR", (dir / "none").c_str(), 1);
  } else {
    // OpenSSL looks a certificate up in a directory by the hash of its subject name.
    std::filesystem::create_directory(dir / "certs");
    for (const auto* c : certs) {
      char name[32];
      // The suffix is fixed at .0, so the given certificates need different subject names to get
      // separate files.
      std::snprintf(name, sizeof name, "%08lx.0", X509_subject_name_hash(c->cert()));
      std::ofstream(dir / "certs" / name) << c->CertificatePem();
    }
    ::setenv("SSL_CERT_FILE", (dir / "none.pem").c_str(), 1);
    ::setenv("SSL_CERT_DIR", (dir / "certs").c_str(), 1);
  }
}

TrustedCertificates::~TrustedCertificates() {
  Restore("SSL_CERT_FILE", savedFile_);
  Restore("SSL_CERT_DIR", savedDir_);
  std::error_code ec;
  // The error_code overload reports a failed removal without throwing out of the destructor.
  std::filesystem::remove_all(dir_, ec);
}

}  // namespace engine::test
