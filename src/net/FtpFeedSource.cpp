/*
 * Lists and downloads the files of one FTP folder through a single curl handle prepared in the
 * constructor. listNames and download each set the listing mode and the byte limit, then call
 * perform, which resets the state of the last transfer and blocks until curl is done. Meanwhile
 * onData gathers the body in m_body and onProgress watches for a cancel. When either of them stops
 * curl, m_overLimit and m_cancelled tell perform which error to throw.
 */
#include "net/FtpFeedSource.h"

#include <QUrl>

#include <curl/curl.h>

#include <mutex>

namespace {

CURL *handle(void *curl)
{
    return static_cast<CURL *>(curl);
}

void initialiseCurlOnce()
{
    // Sources may be built on several threads at once; call_once lets one of them run the global
    // set-up while the others wait for it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

FtpFeedSource::FtpFeedSource(const NewsSettings &settings) : FtpFeedSource(settings, Limits{}) {}

FtpFeedSource::FtpFeedSource(const NewsSettings &settings, Limits limits) : m_settings(settings)
{
    initialiseCurlOnce();
    m_curl = curl_easy_init();
    if (!m_curl)
        throw FeedSourceError(QStringLiteral("curl_easy_init failed"));
    CURL *curl = handle(m_curl);
    m_errorText = QByteArray(CURL_ERROR_SIZE, '\0');
    // curl keeps this pointer and writes through it later, so m_errorText must not be resized or
    // reassigned while the handle lives. perform blanks it with fill, which keeps its size.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, m_errorText.data());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    // curl copies string options, so the temporary byte arrays may die at the end of the
    // statement.
    curl_easy_setopt(curl, CURLOPT_USERNAME, m_settings.user.toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, m_settings.password.toUtf8().constData());
    const bool plainAllowed = m_settings.plainLogin == NewsSettings::PlainLogin::Allowed;
    // CURLUSESSL_TRY goes on without TLS when the server has none; CURLUSESSL_ALL fails instead,
    // and perform reports that as TlsRefused.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(plainAllowed ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_IPRESOLVE, long(CURL_IPRESOLVE_V4));
    curl_easy_setopt(curl, CURLOPT_FTP_USE_EPSV, 1L);
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, TimeoutMs);
    // This option counts in seconds, unlike its neighbours: 5000 ms becomes 5.
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, TimeoutMs / 1000);
    curl_easy_setopt(curl, CURLOPT_ACCEPTTIMEOUT_MS, TimeoutMs);
    // A byte now and then keeps a connection alive for ever: a trickle counts as a stall.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, MinBytesPerSecond);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, limits.stallSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, limits.transferSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &FtpFeedSource::onData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    // curl calls the progress function only when NOPROGRESS is off; without this line cancel()
    // would have no effect.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &FtpFeedSource::onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
}

FtpFeedSource::~FtpFeedSource()
{
    curl_easy_cleanup(handle(m_curl));
}

QStringList FtpFeedSource::listNames()
{
    curl_easy_setopt(handle(m_curl), CURLOPT_DIRLISTONLY, 1L);
    m_limit = MaxListingBytes;
    try {
        perform(folderUrl());
    } catch (const FeedTooLarge &) {
        // For the listing, too much data becomes an ordinary FeedSourceError naming the cap of
        // 1048576 bytes; from download, FeedTooLarge reaches the caller.
        throw FeedSourceError(
            QStringLiteral("فهرست پوشه خبرنامه بزرگتر از %1 بایت است").arg(MaxListingBytes));
    }
    QStringList names;
    // "a\r\nb\r\n" splits into "a\r", "b\r" and an empty last piece: the carriage returns are cut
    // off and the empty piece is dropped.
    for (const QByteArray &line : m_body.split('\n')) {
        const QByteArray name = line.endsWith('\r') ? line.chopped(1) : line;
        if (!name.isEmpty())
            names.append(QString::fromUtf8(name));
    }
    return names;
}

QByteArray FtpFeedSource::download(const QString &name, qint64 maxBytes)
{
    // The handle remembers its options, so the names-only mode left by listNames has to be
    // switched off.
    curl_easy_setopt(handle(m_curl), CURLOPT_DIRLISTONLY, 0L);
    m_limit = maxBytes;
    // Encoding keeps a space, "#" or "/" in the name from being read as part of the URL's
    // structure.
    perform(folderUrl() + QUrl::toPercentEncoding(name));
    return m_body;
}

QByteArray FtpFeedSource::folderUrl() const
{
    // "%2F" makes the folder absolute, not relative to the account's home folder.
    return "ftp://" + m_settings.host.toUtf8() + "/%2F" + NewsSettings::Folder.mid(1).toUtf8() + '/';
}

void FtpFeedSource::perform(const QByteArray &url)
{
    m_body.clear();
    m_overLimit = false;
    m_errorText.fill('\0');
    CURL *curl = handle(m_curl);
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    const CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK)
        return;
    // Both flags are checked before curl's code, which would only say that a callback ended the
    // transfer. m_overLimit is reset for each transfer but m_cancelled is not: after a cancel,
    // later transfers on this object are stopped too.
    if (m_overLimit)
        throw FeedTooLarge();
    if (m_cancelled)
        throw FeedSourceError(QStringLiteral("cancelled by the user"), FeedSourceError::Kind::Cancelled);
    const QString detail = QString::fromUtf8(m_errorText.constData());
    throw FeedSourceError(QStringLiteral("curl %1: %2")
                              .arg(int(code))
                              .arg(detail.isEmpty() ? QString::fromUtf8(curl_easy_strerror(code)) : detail),
                          code == CURLE_USE_SSL_FAILED ? FeedSourceError::Kind::TlsRefused
                                                       : FeedSourceError::Kind::Failed);
}

size_t FtpFeedSource::onData(char *data, size_t size, size_t count, void *self)
{
    auto *source = static_cast<FtpFeedSource *>(self);
    const size_t bytes = size * count;
    // The check comes before the append, so m_body never passes the limit: with a limit of 1000
    // and 900 bytes held, 200 more are refused, while 100 more still fit. A limit of 0 or less
    // means no cap.
    if (source->m_limit > 0 && source->m_body.size() + qint64(bytes) > source->m_limit) {
        source->m_overLimit = true;
        return 0; // ends the transfer with CURLE_WRITE_ERROR
    }
    source->m_body.append(data, qsizetype(bytes));
    return bytes;
}

// A result other than 0 makes curl abort the transfer.
int FtpFeedSource::onProgress(void *self, long long, long long, long long, long long)
{
    return static_cast<FtpFeedSource *>(self)->m_cancelled ? 1 : 0;
}
