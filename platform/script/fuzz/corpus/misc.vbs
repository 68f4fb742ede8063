On Error Resume Next
Select Case x
Case 1, 2
 y = #1/2/2024#
Case Else
 y = &HFF
End Select
Do While x < 3 : x = x + 1 : Loop
QnEditor.PonerValorVariable "A", _
  Mid("abc", 2)
