/*
 * Maps JSON to plain structs: a static Describe pairs each JSON key with the member that holds its
 * value. An asset nests its collection, schema and template as optionals, so a missing object can
 * be told from one with empty values. The envelopes in namespace NFT wrap these records as the
 * replies do, and WaxNFT parses a whole envelope before it looks at the data inside. PostData
 * travels the other way, as the body of a chain-table request. A new member needs an entry in
 * Describe as well, or the mapping does not know it.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "nft/data/Attributes.h"

/// Records of the AtomicAssets and WAX chain API replies, keyed in the APIs' own snake case.
namespace NFT::Wax {

/// An asset's display data: media hashes and texts.
struct nftdata {
    // The strings are the JSON keys and stand apart from the member names, so renaming a member
    // must leave its string alone. Info and Description are capitalised here, while collectionData
    // uses a lower-case description.
    static void Describe(Engine::Schema<nftdata>& type) {
        type.Field("img", &nftdata::img)
            .Field("video", &nftdata::video)
            .Field("Info", &nftdata::Info)
            .Field("name", &nftdata::name)
            .Field("Description", &nftdata::Description);
    }
    std::string img;    ///< IPFS hash of the picture.
    std::string video;  ///< IPFS hash of the video.
    std::string Info;
    std::string name;
    std::string Description;
};

/// A collection's descriptive data; `images` and `socials` stay the text the reply gives.
struct collectionData {
    static void Describe(Engine::Schema<collectionData>& type) {
        type.Field("img", &collectionData::img)
            .Field("url", &collectionData::url)
            .Field("name", &collectionData::name)
            .Field("images", &collectionData::images)
            .Field("socials", &collectionData::socials)
            .Field("description", &collectionData::description);
    }
    std::string img;
    std::string url;
    std::string name;
    std::string images;
    std::string socials;
    std::string description;
};

// Serves in three places: nested in an asset, as the single result of collectionResponse and as an
// element of collectionsResponse. A change to its keys affects all three.
struct collection {
    static void Describe(Engine::Schema<collection>& type) {
        type.Field("contract", &collection::contract)
            .Field("collection_name", &collection::collection_name)
            .Field("name", &collection::name)
            .Field("img", &collection::img)
            .Field("author", &collection::author)
            .Field("allow_notify", &collection::allow_notify)
            .Field("authorized_accounts", &collection::authorized_accounts)
            .Field("notify_accounts", &collection::notify_accounts)
            .Field("market_fee", &collection::market_fee)
            .Field("data", &collection::data)
            .Field("created_at_block", &collection::created_at_block)
            .Field("created_at_time", &collection::created_at_time);
    }
    std::string contract;
    std::string collection_name;  ///< The collection's id on the chain.
    std::string name;             ///< The display name.
    std::string img;
    std::string author;
    bool allow_notify = false;
    std::vector<std::string> authorized_accounts;
    std::vector<std::string> notify_accounts;
    float market_fee = 0;
    // Optional, so code that wants the descriptive texts must test it before use.
    std::optional<collectionData> data;
    // Block and time are kept as text. Comparing two of them as strings goes character by
    // character, so "9" would sort after "10"; convert them before ordering by number.
    std::string created_at_block;
    std::string created_at_time;
};

/// One attribute of a schema.
struct format {
    static void Describe(Engine::Schema<format>& type) {
        type.Field("name", &format::name).Field("type", &format::type);
    }
    std::string name;
    std::string type;
};

struct schema {
    static void Describe(Engine::Schema<schema>& type) {
        type.Field("schema_name", &schema::schema_name)
            .Field("format", &schema::format)
            .Field("created_at_block", &schema::created_at_block)
            .Field("created_at_time", &schema::created_at_time);
    }
    std::string schema_name;
    // The type is written with its namespace because the member has the same name and hides it
    // inside this struct. The same holds for collection and schema in waxAssetData.
    std::vector<Wax::format> format;
    std::string created_at_block;
    std::string created_at_time;
};

// The trailing underscore is needed because template is a C++ keyword. Its supply figures reach
// AssetData through AssetOf, which uses 0 for both when an asset has no template.
struct template_ {
    static void Describe(Engine::Schema<template_>& type) {
        type.Field("template_id", &template_::template_id)
            .Field("max_supply", &template_::max_supply)
            .Field("is_transferable", &template_::is_transferable)
            .Field("is_burnable", &template_::is_burnable)
            .Field("issued_supply", &template_::issued_supply)
            .Field("mutable_data", &template_::mutable_data)
            .Field("immutable_data", &template_::immutable_data)
            .Field("created_at_time", &template_::created_at_time)
            .Field("created_at_block", &template_::created_at_block);
    }
    int32_t template_id = 0;
    int32_t max_supply = 0;
    bool is_transferable = false;
    bool is_burnable = false;
    int32_t issued_supply = 0;
    std::optional<Attributes> mutable_data;
    std::optional<Attributes> immutable_data;
    std::string created_at_time;
    std::string created_at_block;
};

/// One AtomicAssets asset; template listings are read into it too.
struct waxAssetData {
    // The key "template" is bound to the member template_, since the keyword cannot name a member.
    // The flat template_id is a separate key, so an id can arrive in either place; TemplateIdOf
    // and ToString both prefer the nested one.
    static void Describe(Engine::Schema<waxAssetData>& type) {
        type.Field("contract", &waxAssetData::contract)
            .Field("asset_id", &waxAssetData::asset_id)
            .Field("owner", &waxAssetData::owner)
            .Field("name", &waxAssetData::name)
            .Field("template_id", &waxAssetData::template_id)
            .Field("is_transferable", &waxAssetData::is_transferable)
            .Field("is_burnable", &waxAssetData::is_burnable)
            .Field("collection", &waxAssetData::collection)
            .Field("schema", &waxAssetData::schema)
            .Field("template", &waxAssetData::template_)
            .Field("mutable_data", &waxAssetData::mutable_data)
            .Field("immutable_data", &waxAssetData::immutable_data)
            .Field("template_mint", &waxAssetData::template_mint)
            .Field("burned_by_account", &waxAssetData::burned_by_account)
            .Field("burned_at_block", &waxAssetData::burned_at_block)
            .Field("burned_at_time", &waxAssetData::burned_at_time)
            .Field("data", &waxAssetData::data);
    }
    /// "Contract: …\nAssetID: …\nOwner: …\nName: …\nTemplate: <template id>".
    std::string ToString() const;

    std::string contract;
    // Kept as text, so an asset id is not bound to the range of int32_t as template_id is.
    std::string asset_id;
    std::string owner;
    std::string name;
    int32_t template_id = 0;  ///< Read when the `template` object is absent.
    bool is_transferable = false;
    bool is_burnable = false;
    std::optional<Wax::collection> collection;
    std::optional<Wax::schema> schema;
    std::optional<Wax::template_> template_;  ///< Absent for an asset without template.
    std::optional<Attributes> mutable_data;
    std::optional<Attributes> immutable_data;
    // Passed on by AssetOf into each AssetData, beside the issued and maximum supply of the
    // template.
    int32_t template_mint = 0;
    std::string burned_by_account;
    std::string burned_at_block;
    std::string burned_at_time;
    std::optional<nftdata> data;
};

struct backed_tokens {
    static void Describe(Engine::Schema<backed_tokens>&) {}
};

struct AssetCountData {
    static void Describe(Engine::Schema<AssetCountData>& type) {
        type.Field("account", &AssetCountData::account).Field("assets", &AssetCountData::assets);
    }
    std::string account;
    int32_t assets = 0;  ///< How many assets the account holds.
};

/// The reply of the accounts listing.
struct AssetCount {
    static void Describe(Engine::Schema<AssetCount>& type) {
        type.Field("success", &AssetCount::success).Field("data", &AssetCount::data);
    }
    bool success = false;
    // GetTotalAssets asks for a single owner and takes the count from the first entry. An empty
    // list counts as 0 there.
    std::vector<AssetCountData> data;
};

}  // namespace NFT::Wax

namespace NFT {

/// Reply envelope of the asset and template listings.
struct response {
    static void Describe(Engine::Schema<response>& type) {
        type.Field("success", &response::success)
            .Field("data", &response::data)
            .Field("query_time", &response::query_time);
    }
    bool success = false;
    // The asset fetches group or copy these entries into NftTemplateObject records, so the
    // envelope need not outlive the call that parsed it.
    std::vector<Wax::waxAssetData> data;
    int64_t query_time = 0;
};

// Differs from collectionsResponse in the shape of data: one object here, a list there. The
// envelope must match the endpoint that was asked.
struct collectionResponse {
    static void Describe(Engine::Schema<collectionResponse>& type) {
        type.Field("success", &collectionResponse::success)
            .Field("data", &collectionResponse::data)
            .Field("query_time", &collectionResponse::query_time);
    }
    bool success = false;
    // GetCollection returns this optional as it is, so a reply without a collection ends as
    // absent, just like a failed request.
    std::optional<Wax::collection> data;
    int64_t query_time = 0;
};

struct collectionsResponse {
    static void Describe(Engine::Schema<collectionsResponse>& type) {
        type.Field("success", &collectionsResponse::success)
            .Field("data", &collectionsResponse::data)
            .Field("query_time", &collectionsResponse::query_time);
    }
    bool success = false;
    // GetCollections and SearchCollections return this list as it is; no match gives an empty
    // list, while a failed fetch gives an absent one.
    std::vector<Wax::collection> data;
    int64_t query_time = 0;
};

/// The body of a chain-table query; unset texts go out as empty text.
struct PostData {
    // BalanceQuery fills this record and writes it out with ToJson, so these keys are the ones the
    // chain API receives. Renaming a key changes the request itself.
    static void Describe(Engine::Schema<PostData>& type) {
        type.Field("json", &PostData::json)
            .Field("code", &PostData::code)
            .Field("table", &PostData::table)
            .Field("scope", &PostData::scope)
            .Field("lower_bound", &PostData::lower_bound)
            .Field("upper_bound", &PostData::upper_bound)
            .Field("limit", &PostData::limit);
    }
    bool json = false;
    std::string code;  ///< The contract account.
    std::string table;
    std::string scope;  ///< The account whose rows are read.
    // BalanceQuery sets both bounds to the token symbol. A WAX balance read thus has "WAX" as
    // lower and upper bound, with the wallet as scope and a limit of 1.
    std::string lower_bound;
    std::string upper_bound;
    int32_t limit = 0;
};

/// One chain-table row: an amount, a blank and the token symbol.
struct rows {
    static void Describe(Engine::Schema<rows>& type) { type.Field("balance", &rows::balance); }
    // Amount and symbol share one text, such as "1.5000 WAX"; BalanceAmount cuts off the last four
    // characters to get at the number.
    std::string balance;
};

struct AccountResult {
    static void Describe(Engine::Schema<AccountResult>& type) {
        type.Field("rows", &AccountResult::rows)
            .Field("more", &AccountResult::more)
            .Field("next_key", &AccountResult::next_key);
    }
    // Qualified because the member hides the type of the same name. GetBalance reads the first row
    // and must check for an empty list before it does.
    std::vector<NFT::rows> rows;
    // GetBalance does not follow further pages, since its query is limited to one row.
    bool more = false;
    std::string next_key;
};

/// An error reply of the NFT services (not the account server's error record).
struct ErrorResponse {
    static void Describe(Engine::Schema<ErrorResponse>& type) {
        type.Field("success", &ErrorResponse::success).Field("message", &ErrorResponse::message);
    }
    bool success = false;
    std::string message;
};

}  // namespace NFT
