/*
 * Drives the table through its rows: each row's button leads to one shared handler, which reads
 * that row's angle, asks TrigValue and writes that row's label.
 */
#include "frmTrigonometria.h"

#include "InputErrorBox.h"
#include "NumberText.h"

frmTrigonometria::frmTrigonometria()
    : CalculatorWindow("frmTrigonometria", "Таблица тригонометрических фунуций", {.size = {5160, 4365}}) {
    SetTabOrder({&txta, &txtB, &cmdSinA, &txtC, &txtD, &cmdCosB, &cmdTgC, &cmdCtgD, &cmdChistit, &cmdEnd});
    // The lambda keeps a reference to the element itself, which stays valid because rows is a
    // member and not a local copy.
    for (const Row& row : rows)
        connect(&row.button, &Button::clicked, this, [this, &row] { OnRowButtonClick(row); });
    connect(&cmdChistit, &Button::clicked, this, &frmTrigonometria::OnCmdChistitClick);
}

void frmTrigonometria::OnRowButtonClick(const Row& row) {
    if (!IsNumericText(row.angle.text()))
        return InputErrorBox(this, "Cтрока не содержит числовых значений.");

    const auto degrees = LongFromText(row.angle.text());
    if (!degrees)
        return InputErrorBox(this, OutOfRangePrompt);

    const auto result = TrigValue(row.function, *degrees);
    // A pole is an answer and not an input error, so Tg of 90 shows dashes instead of a message
    // box.
    row.value.SetCaption(result ? CurrencyText(*result) : "----");
}

void frmTrigonometria::OnCmdChistitClick() {
    for (const Row& row : rows) {
        row.angle.clear();
        row.value.SetCaption("");
    }
}
