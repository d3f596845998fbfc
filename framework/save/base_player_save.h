#pragma once
// Holds the two records of a save: T, the progress, which is mirrored to the cloud, and U, this device's settings.
// It merges the stored texts into them at start, and every text that the cloud delivers later. A record is written
// when that was asked for: the local one on the next frame, the cloud one at most once a second, and both at once when
// the game is suspended or ends. The progress can be large, so its text is made from a copy beside the frame and
// stored in the frame after.

#include "engine/engine.h"
#include "framework/core/background.h"
#include "framework/core/scene_singleton.h"
#include "framework/save/base_save_data.h"
#include "framework/save/save_service.h"
#include "framework/save/string_encrypt.h"
#include "platform/storage/files.h"

template <std::derived_from<BaseSaveData> T, std::derived_from<BaseSaveData> U>
class BasePlayerSave : public SceneSingleton<BasePlayerSave<T, U>> {
public:
    static constexpr std::string_view LocalSource = SaveSource::LOCAL;
    static constexpr std::string_view CloudSource = SaveSource::CLOUD;
    static constexpr float CLOUD_SAVE_DELAY = 1;

    static inline PerRun<bool> Initialized{false};
    static inline Event<> OnInitialized;
    /// After every write.
    static inline Event<> OnChange;
    /// A text from the cloud brought progress that this device lacked.
    static inline Event<> OnNewerSave;
    /// After every text from the cloud.
    static inline Event<> OnCloudDataSync;

    void Initialize(std::unique_ptr<ISaveService> cloudSaveService, std::unique_ptr<ISaveService> localSaveService) {
        Initialized = true;
        Log::Info("[KV.SaveService] Initializing BasePlayerSave...");
        CloudSaveService = std::move(cloudSaveService);
        LocalSaveService = std::move(localSaveService);
        LocalSaveData.Merge(ReadOrKeep<U>(*LocalSaveService, LocalSaveService->GetSave(), LocalSource));
        OnCloudSaveSync(CloudSaveService->GetSave(), LocalSource);
        CloudSaveService->OnSaveSync.Add(this, &BasePlayerSave::OnCloudSaveSync);
        Application::OnQuit.Add(this, &BasePlayerSave::WriteAllDue);
        Application::OnPause.Add(this, [this](bool paused) {
            if (paused) {
                WriteAllDue();
            }
        });
        OnInitialized.Raise();
    }

    /// The text that a record is stored as.
    template <class W>
    static std::string GetEncryptedString(const W* record) {
        if (!record) {
            Log::Warning("Cannot encrypt null data.");
            return {};
        }
        return StringEncrypt::Encrypt(Json::Write(*record));
    }

    /// The record in a stored text. One that cannot be read is logged, by its size and digest, and gives none.
    template <class W>
    static std::optional<W> TryDecryptedObject(std::string_view data) {
        const std::string json = StringEncrypt::Decrypt(data);
        try {
            return json.empty() ? W() : Json::Read<W>(json);
        } catch (const JsonError& error) {
            Log::Error("Invalid encrypted player save: {0} bytes, digest {1}: {2}", data.size(), Platform::Digest(data),
                       error.what());
            return std::nullopt;
        }
    }

    /// The same, with a new record for one that cannot be read.
    template <class W>
    static W GetDecryptedObject(std::string_view data) {
        return TryDecryptedObject<W>(data).value_or(W());
    }

    T CloudSaveData;
    U LocalSaveData;

protected:
    void SyncLocal() { IsLocalSaveScheduled = true; }
    void SyncCloud() { IsCloudSaveScheduled = true; }

    void OnDestroy() override {
        if (CloudSaveService) {
            CloudSaveService->OnSaveSync.Remove(this, &BasePlayerSave::OnCloudSaveSync);
            WriteAllDue();
        }
    }

private:
    /// At the end there is no next frame for a write that an OnChange handler asks for, so there is a second round.
    static constexpr int LAST_ROUNDS = 2;

    void Update() override {
        // Initialized outlives the object, so a later one is told by its lack of stores.
        if (!*Initialized || !CloudSaveService) {
            Log::Warning("[KV.SaveService] PlayerSave not initialized.");
            return;
        }
        StoreCloudText();
        if (IsLocalSaveScheduled) {
            DoSyncLocal();
        }
        if (IsCloudSaveScheduled && Clock::RealTime() - CloudSaveTime > CLOUD_SAVE_DELAY) {
            DoCloudSync();
        }
    }

    void WriteAllDue() {
        for (int round = 0; round < LAST_ROUNDS; ++round) {
            StoreCloudText();
            if (IsLocalSaveScheduled) {
                DoSyncLocal();
            }
            if (IsCloudSaveScheduled) {
                DoCloudSync();
                StoreCloudText();
            }
        }
        LocalSaveService->Flush();
        CloudSaveService->Flush();
    }

    /// A text that cannot be read is left to its store to keep, before the new record is stored in its place.
    template <class W>
    static W ReadOrKeep(ISaveService& store, const std::string& data, std::string_view source) {
        std::optional<W> record = TryDecryptedObject<W>(data);
        if (!record) {
            store.KeepUnreadable(data, source);
            return W();
        }
        return std::move(*record);
    }

    void OnCloudSaveSync(const std::string& data, std::string_view source) {
        // A text made before the merge is stored before it, so that the store never takes it for one made after.
        StoreCloudText();
        const bool changed = CloudSaveData.Merge(ReadOrKeep<T>(*CloudSaveService, data, source));
        if (source == CloudSource) {
            if (changed) {
                OnNewerSave.Raise();
            }
            OnCloudDataSync.Raise();
        }
        SyncCloud();
    }

    void DoSyncLocal() {
        IsLocalSaveScheduled = false;
        LocalSaveService->SetSave(GetEncryptedString(&LocalSaveData));
        DispatchOnChange();
    }

    void DoCloudSync() {
        IsCloudSaveScheduled = false;
        CloudSaveTime = Clock::RealTime();
        m_CloudText = Background::Run([record = CloudSaveData] { return GetEncryptedString(&record); });
    }

    /// Waits only when the text has taken longer than the frame between.
    void StoreCloudText() {
        if (m_CloudText.valid()) {
            CloudSaveService->SetSave(m_CloudText.get());
            DispatchOnChange();
        }
    }

    static void DispatchOnChange() {
        Log::Info("[BasePlayerSave] OnChange");
        OnChange.Raise();
    }

    std::unique_ptr<ISaveService> CloudSaveService;
    std::unique_ptr<ISaveService> LocalSaveService;
    bool IsCloudSaveScheduled = false;
    double CloudSaveTime = 0;
    bool IsLocalSaveScheduled = false;
    /// The cloud record's text, being made.
    std::future<std::string> m_CloudText;
};
