// Mediation that fills every request with a house ad. It serves one unit of each format.
#pragma once

#include "sdk/local/inline_ad.h"
#include "sdk/mediation_sdk.h"

namespace korva {

// Full-screen formats pass through slots_: Load fills a slot, IsReady looks at it and Show empties
// it. The two inline ads keep their own state and are driven by the Create, Show and Hide calls
// that bear their names.
class LocalMediation : public MediationSdk {
 public:
  explicit LocalMediation(Ref<AdStage> stage);

  Identity GetIdentity() const override { return {"House", "korva", "custom"}; }
  void SetSdkKey(const std::string&) override {}  // House ads need none.
  void Initialize() override;
  Configuration GetConfiguration() override;
  bool HasUserConsent() override { return stage_->HasConsent(); }
  void ShowConsentFlow() override { stage_->ShowConsentForm({}); }
  float ScreenDensity() const override { return HouseAds::kDensity; }

  void Load(Format format, const std::string& unit) override;
  // The unit is not looked at, since a format has one slot.
  bool IsReady(Format format, const std::string& unit) const override;
  void Show(Format format, const std::string& unit, const std::string& placement) override;

  void CreateBanner(const std::string& unit, BannerPosition position) override;
  // 320 units become 800 pixels. InlineAd reads width and color when it builds a view, so a banner
  // already up changes at its next refresh.
  void SetBannerWidth(const std::string&, float width) override { banner_.width = width * ScreenDensity(); }
  void SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) override {}  // It has none.
  void SetBannerBackgroundColor(const std::string&, Color color) override { banner_.backgroundColor = color; }
  void ShowBanner(const std::string&) override { banner_.SetWanted(true); }
  void HideBanner(const std::string&) override { banner_.SetWanted(false); }

  // `topLeft` is in ad units from the screen's top left corner, with y downwards.
  void CreateMRec(const std::string& unit, Vec2 topLeft) override;
  void ShowMRec(const std::string&) override { rectangle_.SetWanted(true); }
  void HideMRec(const std::string&) override { rectangle_.SetWanted(false); }

 private:
  // Of a full-screen format.
  struct Slot {
    // True from Load until its answer, to keep a second load out.
    bool isLoading = false;
    // Set by a fill, until Show takes it.
    std::optional<int> campaign;
  };

  AdInfo Describe(Format format, const std::string& unit, const std::string& placement = {});
  void ReportLoad(Format format, const std::string& unit, const AdStage::Fill& fill);
  void Create(InlineAd& ad, Format format, const std::string& unit);

  Ref<AdStage> stage_;
  std::map<Format, Slot> slots_;
  InlineAd banner_, rectangle_;
};

}  // namespace korva
