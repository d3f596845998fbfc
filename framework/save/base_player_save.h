#pragma once
// Holds the two records of a save: T, the progress, which is mirrored to the cloud, and U, this device's settings.
// It merges the stored texts into them at start, and every text that the cloud delivers later. A record is written
// when that was asked for: the local one on the next frame, the cloud one at most once a second, and both at once when
// the game is suspended or ends.
//
// The progress can be large. Its text is made from a copy beside the frame, and stored in the frame after. A long text
// of it is read and merged beside the frame too, into a copy of the progress as it stood: the stored one while the
// game starts (ReadAhead), and one from the cloud as it comes. The first frame that finds it done takes the copy in
// place of the progress, or, if the progress has changed meanwhile, merges the record itself. A short text is read in
// the frame, and a frame waits for the text of a record whose last text was short: either takes a millisecond or two.
// A text from the cloud is told to its store as merged only once it is, and that store writes nothing to the cloud
// before.

#include "engine/engine.h"
#include "framework/core/background.h"
#include "framework/core/scene_singleton.h"
#include "framework/save/base_save_data.h"
#include "framework/save/save_service.h"
#include "framework/save/string_encrypt.h"
#include "platform/storage/files.h"

#include <deque>
#include <future>
#include <memory>

template <std::derived_from<BaseSaveData> T, std::derived_from<BaseSaveData> U>
    requires std::equality_comparable<T>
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
        const std::string stored = CloudSaveService->GetSave();
        m_LastTextSize = stored.size();
        if (std::optional<Reading> ahead = std::exchange(*s_ReadAhead, std::nullopt); ahead && *ahead->Text == stored) {
            TakeIn(*ahead);
        } else {
            Fold(stored, Decode<T>(stored), LocalSource);
        }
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

    /// The record in a stored text, or why there is none. It touches nothing else, so it may be made on any thread.
    template <class W>
    struct Decoded {
        std::optional<W> Record;
        std::string Error;
    };

    template <class W>
    static Decoded<W> Decode(std::string_view data) {
        const std::string json = StringEncrypt::Decrypt(data);
        try {
            return {json.empty() ? W() : Json::Read<W>(json), {}};
        } catch (const JsonError& error) {
            return {std::nullopt, error.what()};
        }
    }

    /// The record in a stored text. One that cannot be read is logged, by its size and digest, and gives none.
    template <class W>
    static std::optional<W> TryDecryptedObject(std::string_view data) {
        return Reported(data, Decode<W>(data));
    }

    /// The same, with a new record for one that cannot be read.
    template <class W>
    static W GetDecryptedObject(std::string_view data) {
        return TryDecryptedObject<W>(data).value_or(W());
    }

    /// Starts reading the progress's stored text beside the frame, if it is long, for Initialize to take. From the
    /// main thread, before the scene that initializes the save.
    static void ReadAhead(const ISaveService& store) {
        std::string text = store.GetSave();
        s_ReadAhead->reset();
        if (text.size() > SHORT_SAVE_TEXT) {
            *s_ReadAhead = Reading(std::move(text), SaveSource::LOCAL, T());
        }
    }

    /// Whether Initialize would find what ReadAhead began already done, if it began anything.
    static bool IsReadAhead() { return !s_ReadAhead->has_value() || Background::IsReady((*s_ReadAhead)->Result); }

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
    /// What is made of a long text beside the frame: its record, the progress with that merged in, whether that
    /// brought anything new, and what the merge logged.
    struct Merging {
        Decoded<T> Read;
        std::optional<T> Merged;
        bool Changed = false;
        std::vector<Log::Line> Lines;
    };

    /// A long text of the progress, being read and merged into a copy of the progress as it stood when it came.
    struct Reading {
        Reading(std::string text, std::string_view source, T progress)
            : Text(std::make_shared<const std::string>(std::move(text))),
              Source(source),
              Base(std::make_shared<const T>(std::move(progress))),
              Result(Background::Run([text = Text, base = Base] {
                  Merging made{.Read = Decode<T>(*text)};
                  if (made.Read.Record) {
                      const Log::Holding holding;
                      made.Merged = *base;
                      made.Changed = made.Merged->Merge(*made.Read.Record);
                      made.Lines = holding.Lines();
                  }
                  return made;
              })) {}

        std::shared_ptr<const std::string> Text;
        std::string Source;
        std::shared_ptr<const T> Base;
        std::future<Merging> Result;
    };

    template <class W>
    static std::optional<W> Reported(std::string_view data, Decoded<W> decoded) {
        if (!decoded.Record) {
            Log::Error("Invalid encrypted player save: {0} bytes, digest {1}: {2}", data.size(), Platform::Digest(data),
                       decoded.Error);
        }
        return std::move(decoded.Record);
    }

    void Update() override {
        // Initialized outlives the object, so a later one is told by its lack of stores.
        if (!*Initialized || !CloudSaveService) {
            Log::Warning("[KV.SaveService] PlayerSave not initialized.");
            return;
        }
        if (m_CloudText.valid() && (m_LastTextSize <= SHORT_SAVE_TEXT || Background::IsReady(m_CloudText))) {
            StoreCloudText();
        }
        // A merge waits for the text being made, which would hold the frame.
        while (!m_Arriving.empty() && !m_CloudText.valid() && Background::IsReady(m_Arriving.front().Result)) {
            Reading arrived = std::move(m_Arriving.front());
            m_Arriving.pop_front();
            TakeIn(arrived);
        }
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

    /// Texts from the cloud are merged in the order they came, so one that is long holds back those after it.
    void OnCloudSaveSync(const std::string& data, std::string_view source) {
        if (data.size() <= SHORT_SAVE_TEXT && m_Arriving.empty()) {
            TakeIn(data, Decode<T>(data), source);
        } else {
            m_Arriving.emplace_back(data, source, CloudSaveData);
        }
    }

    /// Takes in what was made of a long text, waiting for it if need be.
    void TakeIn(Reading& reading) {
        Merging made = reading.Result.get();
        if (!made.Merged || CloudSaveData != *reading.Base) {
            // The progress changed while the text was read, so the record is merged into it as it is now.
            TakeIn(*reading.Text, std::move(made.Read), reading.Source);
            Background::Run([made = std::move(made)] {});
            return;
        }
        // A text made before the merge is stored before it, so that the store never takes it for one made after.
        StoreCloudText();
        Log::Write(made.Lines);
        std::swap(CloudSaveData, *made.Merged);
        SyncCloud();
        Told(*reading.Text, reading.Source, true, made.Changed);
        // The progress as it was, and the record read, are many blocks, which are freed beside the frame too.
        Background::Run([made = std::move(made)] {});
    }

    void TakeIn(const std::string& data, Decoded<T> decoded, std::string_view source) {
        const bool read = decoded.Record.has_value();
        Told(data, source, read, Fold(data, std::move(decoded), source));
    }

    /// Tells of a text that is folded in: the store that gave it, if it could be read, and the game, if it came from
    /// the cloud. The stored text at start is the store's own, and nothing to tell.
    void Told(const std::string& data, std::string_view source, bool read, bool changed) {
        if (read && source != LocalSource) {
            CloudSaveService->Merged(data);
        }
        if (source == CloudSource) {
            if (changed) {
                OnNewerSave.Raise();
            }
            OnCloudDataSync.Raise();
        }
    }

    /// Merges a text's record into the progress, or leaves a text that cannot be read to the store to keep, and asks
    /// for the progress to be stored. Whether it brought anything that the progress lacked.
    bool Fold(const std::string& data, Decoded<T> decoded, std::string_view source) {
        // A text made before the merge is stored before it, so that the store never takes it for one made after.
        StoreCloudText();
        std::optional<T> record = Reported(data, std::move(decoded));
        SyncCloud();
        if (!record) {
            CloudSaveService->KeepUnreadable(data, source);
            return false;
        }
        return CloudSaveData.Merge(*record);
    }

    void DoSyncLocal() {
        IsLocalSaveScheduled = false;
        LocalSaveService->SetSave(GetEncryptedString(&LocalSaveData));
        DispatchOnChange();
    }

    void DoCloudSync() {
        // One text at a time, so that they are stored in the order they were made.
        if (m_CloudText.valid()) {
            return;
        }
        IsCloudSaveScheduled = false;
        CloudSaveTime = Clock::RealTime();
        m_CloudText = Background::Run([record = CloudSaveData] { return GetEncryptedString(&record); });
    }

    /// Stores the text being made, waiting for it if need be. Each frame waits for it when the record's last text was
    /// short, as this one very likely is; otherwise it is stored in the first frame that finds it made.
    void StoreCloudText() {
        if (!m_CloudText.valid()) {
            return;
        }
        std::string text = m_CloudText.get();
        m_LastTextSize = text.size();
        CloudSaveService->SetSave(text);
        DispatchOnChange();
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
    std::size_t m_LastTextSize = 0;
    /// Texts from the cloud, in the order they came, being read.
    std::deque<Reading> m_Arriving;

    static inline PerRun<std::optional<Reading>> s_ReadAhead;
};
