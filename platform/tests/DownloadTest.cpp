#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Application.h"
#include "platform/Download.h"
#include "platform/Process.h"

namespace torvel::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Serves "/updateinfo1" and answers 404 to everything else.
class UpdateServer {
  public:
    UpdateServer() {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server_.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                request_ += socket->readAll();
                if (!request_.contains("\r\n\r\n")) return;
                const bool known = request_.startsWith("GET /updateinfo1 ");
                requestHeaders = request_;
                request_.clear();
                const QByteArray body =
                    known ? QByteArray("\"7.2.0\",\"Neue Profile\"\r\n") : QByteArray("not found");
                socket->write((known ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                              QByteArray("Content-Length: ") + QByteArray::number(body.size()) +
                              "\r\nConnection: close\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        });
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
    }
    QByteArray requestHeaders;

  private:
    QTcpServer server_;
    QByteArray request_;
};

class DownloadTest : public ::testing::Test {
  protected:
    void SetUp() override { ensureApplication(); }
    Download::Status finish(Download& download) {
        waitUntil([&] { return download.status() != Download::Status::Running; }, 20s);
        return download.status();
    }
    QTemporaryDir dir;
    const fs::path target = fs::path(dir.path().toStdString()) / "updateinfo1.tmp";
};

TEST_F(DownloadTest, FileIsWrittenWhenTheServerAnswers) {
    UpdateServer server;
    Download download;
    download.start(server.url("/updateinfo1"), target);
    EXPECT_EQ(download.status(), Download::Status::Running);
    ASSERT_EQ(finish(download), Download::Status::Done) << download.error();
    std::ifstream in(target);
    std::stringstream content;
    content << in.rdbuf();
    EXPECT_EQ(content.str(), "\"7.2.0\",\"Neue Profile\"\r\n");
    EXPECT_TRUE(server.requestHeaders.contains("Cache-Control: no-cache"));
}

TEST_F(DownloadTest, MissingFileFailsAndLeavesNoFile) {
    UpdateServer server;
    Download download;
    download.start(server.url("/gibtsnicht"), target);
    EXPECT_EQ(finish(download), Download::Status::Failed);
    EXPECT_EQ(download.error(), "HTTP 404");
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(DownloadTest, ServerDownFails) {
    quint16 port = 0;
    {
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost, 0);
        port = closed.serverPort();
    }
    Download download;
    download.start("http://127.0.0.1:" + std::to_string(port) + "/updateinfo1", target);
    EXPECT_EQ(finish(download), Download::Status::Failed);
    EXPECT_FALSE(download.error().empty());
}

TEST_F(DownloadTest, OnlyWebAddressesAreRead) {
    for (const std::string url :
         {"file:///etc/passwd", "ftp://127.0.0.1/x", "", "127.0.0.1/updateinfo1"}) {
        Download download;
        download.start(url, target);
        EXPECT_EQ(download.status(), Download::Status::Refused) << url;
    }
    EXPECT_FALSE(fs::exists(target));
}

// A TLS server with a certificate no authority signed must be refused, unless the
// certificate is given as the trusted authority file.
TEST_F(DownloadTest, UntrustedCertificateIsRefused) {
    if (QStandardPaths::findExecutable("openssl").isEmpty() ||
        QStandardPaths::findExecutable("python3").isEmpty())
        GTEST_SKIP() << "openssl or python3 not installed";
    const QString folder = dir.path();
    QProcess openssl;
    openssl.start("openssl",
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", folder + "/key.pem",
                   "-out", folder + "/cert.pem", "-subj", "/CN=127.0.0.1", "-addext",
                   "subjectAltName=IP:127.0.0.1", "-days", "1"});
    ASSERT_TRUE(openssl.waitForFinished(30000));
    ASSERT_EQ(openssl.exitCode(), 0);
    const char* script = R"(
import http.server, os, ssl, sys
server = http.server.HTTPServer(('127.0.0.1', 0), http.server.SimpleHTTPRequestHandler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(sys.argv[1], sys.argv[2])
server.socket = context.wrap_socket(server.socket, server_side=True)
with open(sys.argv[3] + '.tmp', 'w') as port:
    port.write(str(server.server_address[1]))
os.rename(sys.argv[3] + '.tmp', sys.argv[3])
server.serve_forever()
)";
    const fs::path portFile = fs::path(folder.toStdString()) / "port";
    Process server;
    ASSERT_TRUE(server.start("python3",
                             {"-c", script, (folder + "/cert.pem").toStdString(),
                              (folder + "/key.pem").toStdString(), portFile.string()},
                             folder.toStdString()));
    ASSERT_EQ(waitUntil([&] { return fs::exists(portFile); }, 20s, &server),
              WaitResult::ConditionMet);
    std::string port;
    std::ifstream(portFile) >> port;
    Download download;
    download.start("https://127.0.0.1:" + port + "/cert.pem", target);
    EXPECT_EQ(finish(download), Download::Status::Failed);
    EXPECT_NE(download.error().find("certificate"), std::string::npos) << download.error();
    EXPECT_FALSE(fs::exists(target));

    Download trusted;
    trusted.setHttpsOnly(true);
    trusted.setCaFile(folder.toStdString() + "/cert.pem");
    trusted.start("https://127.0.0.1:" + port + "/cert.pem", target);
    ASSERT_EQ(finish(trusted), Download::Status::Done) << trusted.error();
    std::ifstream a(target), b(folder.toStdString() + "/cert.pem");
    std::stringstream ia, ib;
    ia << a.rdbuf();
    ib << b.rdbuf();
    EXPECT_EQ(ia.str(), ib.str());
    server.end();
}

TEST_F(DownloadTest, HttpsOnlyRefusesPlainAddressesAtOnce) {
    UpdateServer server;
    Download download;
    download.setHttpsOnly(true);
    download.start(server.url("/updateinfo1"), target);
    EXPECT_EQ(download.status(), Download::Status::Refused);
    EXPECT_EQ(server.requestHeaders, QByteArray());
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(DownloadTest, UnwritableFileFails) {
    UpdateServer server;
    Download download;
    download.start(server.url("/updateinfo1"), fs::path(dir.path().toStdString()) / "fehlt" / "x");
    EXPECT_EQ(finish(download), Download::Status::Failed);
}

}  // namespace
}  // namespace torvel::platform
