#pragma once

#include "platform/frame_queue.h"
#include "platform/network/http.h"

namespace Platform {

/// Real downloads. They are moved along at the start of each frame, which never waits for the network.
class CurlHttp : public Http {
public:
    CurlHttp();
    ~CurlHttp() override;

    void Get(const HttpRequest& request, Done done) override;

private:
    class Transfer;
    class Multi;

    void Poll();

    std::unique_ptr<Multi> m_Multi; ///< made on first use: most runs download nothing
    std::vector<std::unique_ptr<Transfer>> m_Transfers;
    FrameQueue m_Answers;
};

} // namespace Platform
