// --make-certificate: a self-signed certificate and its key for a first
// start with TLS, written where config.ini's TlsCertificate and TlsKey name
// them (by default into the configuration folder).
#pragma once

#include <ostream>
#include <string>

namespace app {

// ECDSA P-256 (cheap handshakes), valid for ten years, for this machine's
// host name and localhost. The key file is readable by its owner only.
// Refuses to replace either file. Returns the exit status.
int RunMakeCertificate(const std::string& configDir, std::ostream& out, std::ostream& err);

} // namespace app
