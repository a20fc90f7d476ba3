/*
 * The constructor builds a fresh P-256 key and an X.509 certificate signed with that same key, and
 * the destructor frees both. The raw pointers are therefore good only while the object lives, and
 * copying is off so that they are freed once. Pem() gives the certificate as text.
 */
#pragma once
// A self-signed certificate for "localhost" and 127.0.0.1, made afresh for each test run.
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <string>

struct TestCertificate {
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;

    TestCertificate() {
        key = EVP_EC_gen("P-256");
        certificate = X509_new();
        // The version field counts from zero, so 2 means X.509 v3, the version that allows the
        // extensions added below.
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
        // Issuer and subject are the same name, which makes the certificate its own root.
        X509_set_issuer_name(certificate, name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
        for (auto [id, value] : {std::pair{NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1"},
                                 std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
            X509_add_ext(certificate, extension, -1);
            X509_EXTENSION_free(extension);
        }
        // Signing comes last because the signature covers every field and extension set above.
        X509_sign(certificate, key, EVP_sha256());
    }
    ~TestCertificate() {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;

    std::string Pem() const {
        BIO* bio = BIO_new(BIO_s_mem());
        PEM_write_bio_X509(bio, certificate);
        char* data = nullptr;
        long size = BIO_get_mem_data(bio, &data);
        // The bytes belong to the BIO, so they are copied before it is freed.
        std::string pem(data, size_t(size));
        BIO_free(bio);
        return pem;
    }
};
