/*
 * Plays the app store with products from a bundled catalogue, a sheet that asks for approval, and
 * receipts made here. Initialize must come first, as it sets the listener that the later steps
 * call. InitiatePurchase shows the sheet, whose closing leads to Answer; this writes the purchase
 * to the pending file before Deliver hands it over. It stays pending until it is confirmed and
 * ForgetConfirmed removes it at a frame's end, so a listener can get the same transaction again in
 * a later run.
 */
#include "sdk/store/PretendStore.h"

#include <algorithm>
#include <utility>

#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/PerRun.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Template.h"
#include "engine/text/TextTable.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Label.h"
#include "sdk/device/Device.h"

namespace {

constexpr double kCentsInDollar = 100;

Files::Path PendingFile() {
    return Files::DataFolder() / "store-pending.json";
}

JsonValue ParseOrNull(const std::optional<std::string>& text) {
    return JsonValue::TryParse(text.value_or("")).value_or(JsonValue());
}

/// The backend accepts purchase data that name this store, with their digest as the signature.
std::string MakeReceipt(const std::string& productId, const std::string& transactionId) {
    const std::string data =
        JsonValue::Object({{"store", "pretend"}, {"orderId", transactionId}, {"productId", productId}}).ToString();
    if (!Device::IsAndroid()) {
        return JsonValue::Object({{"Store", "AppleAppStore"}, {"Payload", data}}).ToString();
    }
    // The digest covers the exact text of the data, so they travel as a string inside the payload;
    // written anew as an object, they might no longer match it.
    const JsonValue payload = JsonValue::Object({{"json", data}, {"signature", ToHex(Sha256(data))}});
    return JsonValue::Object({{"Store", StoreSdk::kGooglePlay}, {"Payload", payload.ToString()}}).ToString();
}

}  // namespace

StoreSdk& StoreSdk::Current() {
    return PretendStore::Instance();
}

PretendStore& PretendStore::Instance() {
    return PerRun<PretendStore>();
}

void PretendStore::Initialize(std::vector<StoreProductDefinition> definitions, StoreListener& newListener) {
    if (isUnavailable) {
        newListener.OnInitializeFailed(StoreInitializationFailure::PurchasingUnavailable);
        return;
    }
    // The former listener is null only the first time, so a repeated Initialize changes the
    // listener without adding a second step at the frame's end.
    if (!std::exchange(listener, &newListener)) {
        FrameLoop::Add(FrameStage::FrameEnd, [this] { ForgetConfirmed(); });
    }
    LoadCatalogue(definitions);
    const JsonValue stored = ParseOrNull(Files::Read(PendingFile()));
    pending = JsonValue::Array(stored.Items());

    listener->OnInitialized();
    // Walks the stored list, not pending, which may change while the listener handles a purchase.
    for (const JsonValue& purchase : stored.Items()) {
        Deliver(purchase);
    }
}

void PretendStore::LoadCatalogue(const std::vector<StoreProductDefinition>& definitions) {
    const JsonValue catalogue = ParseOrNull(Files::ReadAsset("sdk/store.json"));
    products.clear();
    titleTexts.clear();
    for (const StoreProductDefinition& definition : definitions) {
        // A product that the catalogue does not list is left out, and buying it fails as
        // unavailable.
        if (const JsonValue* listed = catalogue.Find(definition.id)) {
            // Dividing by a double keeps the cents: 499 becomes 4.99 and is shown as $4.99.
            const double price = (*listed)["cents"].AsInt() / kCentsInDollar;
            products.push_back({.id = definition.id,
                                .title = (*listed)["title"].AsString(),
                                .description = (*listed)["description"].AsString(),
                                .price = price,
                                .currencyCode = "USD",
                                .priceText = fmt::format("${:.2f}", price)});
            if (const JsonValue* text = listed->Find("titleText")) {
                titleTexts[definition.id] = text->AsString();
            }
        }
    }
}

std::string PretendStore::TitleTextOf(std::string_view id) const {
    const auto found = titleTexts.find(id);
    return found != titleTexts.end() ? found->second : std::string();
}

// The pointer holds until the catalogue is loaded again, and is null for an unknown product.
const StoreProduct* PretendStore::FindProduct(std::string_view id) const {
    const auto found = std::ranges::find(products, id, &StoreProduct::id);
    return found != products.end() ? &*found : nullptr;
}

void PretendStore::InitiatePurchase(const std::string& id) {
    if (const StoreProduct* product = FindProduct(id)) {
        PretendStoreSheet::Show(*product);
    } else {
        listener->OnPurchaseFailed(id, StorePurchaseFailure::ProductUnavailable);
    }
}

void PretendStore::Answer(const std::string& id, bool approved) {
    if (!approved) {
        listener->OnPurchaseFailed(id, StorePurchaseFailure::UserCancelled);
        return;
    }
    // A staged failure is used up by one approved purchase. A refusal returns before this and
    // leaves it for the next.
    if (const std::optional<StorePurchaseFailure> failure = std::exchange(nextFailure, std::nullopt)) {
        listener->OnPurchaseFailed(id, *failure);
        return;
    }

    const std::string transactionId = Random::NewGuid();
    const std::string receipt = std::exchange(nextReceipt, std::nullopt).value_or(MakeReceipt(id, transactionId));
    const JsonValue purchase = JsonValue::Object({{"id", id}, {"transactionId", transactionId}, {"receipt", receipt}});
    pending.Add(purchase);
    // Written before it is delivered, so that a purchase cut off by a crash in between is
    // delivered at the next Initialize.
    if (Files::Write(PendingFile(), pending.ToString())) {
        Deliver(purchase);
    } else {
        // Taken out again, or the next successful write would keep a purchase that was reported as
        // failed.
        pending.EditItems().pop_back();
        listener->OnPurchaseFailed(id, StorePurchaseFailure::Unknown);
    }
}

void PretendStore::Deliver(const JsonValue& purchase) {
    // A purchase of a product no longer listed is not delivered, but stays pending.
    if (const StoreProduct* listed = FindProduct(purchase["id"].AsString())) {
        // A copy, so that the transaction and receipt do not stick to the catalogue's entry.
        StoreProduct bought = *listed;
        bought.transactionId = purchase["transactionId"].AsString();
        bought.receipt = purchase["receipt"].AsOptionalString();
        listener->ProcessPurchase(bought);
    }
}

void PretendStore::ConfirmPendingPurchase(const std::string& /*id*/, const std::string& transactionId) {
    // Just noted here; the pending file changes at the frame's end.
    confirmedTransactions.push_back(transactionId);
}

void PretendStore::ForgetConfirmed() {
    std::vector<std::string> safe;
    std::erase_if(confirmedTransactions, [&](const std::string& transactionId) {
        // A transaction held back stays in the confirmed list and is asked about again at the next
        // frame's end.
        if (mayForget && !mayForget(transactionId)) {
            return false;
        }
        safe.push_back(transactionId);
        return true;
    });
    // This runs every frame, so the file is written only when something is to be removed.
    if (safe.empty()) {
        return;
    }
    std::erase_if(pending.EditItems(), [&](const JsonValue& purchase) {
        return std::ranges::count(safe, purchase["transactionId"].AsString()) > 0;
    });
    Files::Write(PendingFile(), pending.ToString());
}

void PretendStore::SetPromotionVisibility(const std::string& id, StorePromotionVisibility visibility) {
    promotionVisibilities[id] = visibility;
}

void PretendStoreSheet::DeclareFields(Fields& fields) {
    fields.Add("titleLabel", titleLabel);
    fields.Add("priceLabel", priceLabel);
    fields.Operation("OnApprove", &PretendStoreSheet::OnApprove);
    fields.Operation("OnCancel", &PretendStoreSheet::OnCancel);
}

void PretendStoreSheet::Show(const StoreProduct& product) {
    const std::vector<InterfaceRoot*> roots = FindAllInScene<InterfaceRoot>();
    // Without an interface root in the scene the sheet makes one, so it has a parent in either
    // case.
    SceneObject* parent = roots.empty() ? InterfaceRoot::Create().Object() : roots.back()->Object();
    auto* sheet = Instantiate<PretendStoreSheet>("Sdk/StoreSheet", parent);
    sheet->productId = product.id;
    // The catalogue's text id is used only if the text table knows it; otherwise the plain title
    // is shown.
    if (const std::string text = PretendStore::Instance().TitleTextOf(product.id); TextTable::Has(text)) {
        sheet->titleLabel->SetTextId(text);
    } else {
        sheet->titleLabel->SetPlainText(product.title);
    }
    sheet->priceLabel->SetPlainText(product.priceText);
}

void PretendStoreSheet::OnFrame() {
    if (Input::KeyWentDown(Key::Escape)) {
        OnCancel();
    }
}

void PretendStoreSheet::Close(bool approved) {
    Destroy(Object());
    // Emptying the id lets one sheet answer once, even if Escape and a button close it in the same
    // frame.
    if (const std::string id = std::exchange(productId, ""); !id.empty()) {
        PretendStore::Instance().Answer(id, approved);
    }
}
