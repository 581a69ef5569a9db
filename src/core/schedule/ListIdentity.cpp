/*
 * Builds the label, path and caption for each way a list is opened. A list counts as new exactly
 * when its path equals the new-list text.
 */
#include "core/schedule/ListIdentity.h"

#include "core/common/AppText.h"

bool ListIdentity::isNewList() const
{
    return path == AppText::newList();
}

ListIdentity ListIdentity::newList()
{
    // Title and path are both the new-list text, and isNewList checks the path against it.
    return {AppText::newList(), AppText::newList(),
            AppText::title() + QStringLiteral(" [新規リスト]")};
}

ListIdentity ListIdentity::yotei()
{
    return {QStringLiteral("自動呼び出しの「yotei.txt」"), AppText::yoteiFileName(),
            AppText::title() + QStringLiteral(" [yotei.txt]")};
}

ListIdentity ListIdentity::dateNamedAtStartup(const QString &fileName, int dayOfMonth)
{
    // At startup the path is the bare file name, while dateNamed keeps whatever path it is given.
    return {QStringLiteral("日付指定呼び出しの「%1」").arg(fileName), fileName,
            AppText::title() + QStringLiteral(" [%1日のリスト]").arg(dayOfMonth)};
}

ListIdentity ListIdentity::dateNamed(const QString &path, int dayOfMonth)
{
    return {QStringLiteral("「%1」").arg(path), path,
            AppText::title() + QStringLiteral(" [%1日のリスト]").arg(dayOfMonth)};
}

ListIdentity ListIdentity::chosenPath(const QString &path)
{
    return {QStringLiteral("「%1」").arg(path), path, AppText::title()};
}
